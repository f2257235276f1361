/*
 * Holds the fixed table of the window's parameters and looks one up by its 1-based menu position.
 */
#include "multiplot/multiplotparameter.h"

namespace {

using enum MultiPlotRule;

// Entry i - 1 is menu item i. The plot ids skip 14 and jump to 60 and 62 to 64, so a position is
// not a plot id; item 14, for example, is plot id 15.
const MultiPlotParameter parameters[MULTIPLOTCOUNT] = {
    {1, Positive}, {2, Positive}, {3, PorePressure}, {4, Copy},  {5, Copy},  {6, Copy},  {7, Copy},
    {8, Copy},     {9, Copy},     {10, Copy},        {11, Copy}, {12, Copy}, {13, Copy}, {15, Copy},
    {16, Integer}, {17, Copy},    {18, Copy},        {19, Copy}, {20, Copy}, {21, Copy}, {22, Copy},
    {23, Copy},    {24, Copy},    {25, Copy},        {26, Copy}, {27, Copy}, {28, Copy}, {60, Copy},
    {62, Copy},    {63, Copy},    {64, Copy},
};

} // namespace

const MultiPlotParameter *MULTIPLOTPARAMETER(int INDEX) {
    // An index outside 1 to 31 gives null.
    if (INDEX < 1 || INDEX > MULTIPLOTCOUNT) return nullptr;
    return &parameters[INDEX - 1];
}
