/*
 * Picks one of two fixed axis titles by the LEVELS flag.
 */
#include "plots/depthaxistitle.h"

std::string DEPTHAXISTITLE(bool LEVELS) {
    return LEVELS ? "Level (m)" : "Depth (m)";
}
