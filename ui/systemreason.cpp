/*
 * Turns an errno value into the system's words, with a fixed text for 0.
 */
#include "ui/system.h"

#include <cstring>

std::string IOsSystemReason(int error) {
    return error ? std::strerror(error) : "the system gave no reason";
}
