#pragma once
// A results grid of the working set: one row per point, one column per array.
#include "data/variables.h"

#include <span>

struct ResultsColumn {
    const char *heading;
    const RealPoints *source; // nullptr: the whole numbers of integer
    const char *format;
    int width;
    const IntPoints *integer = nullptr;
};

// Fills grid GRID of the selected dialog with COLUMNS for points 1..CPTLINE (row headings in
// "(I4)") and shades the first SHADED columns as inputs.
void FILLRESULTSGRID(int GRID, std::span<const ResultsColumn> COLUMNS, int SHADED);
