#pragma once

// How a draw of the main plot page sets the five column ranges first.
enum class MainPlotRange {
    Automatic, // recomputed from the data
    Snapped,   // the stored ranges snapped to their tick sets
    InForce,   // the stored ranges as they stand
};

// Draws the five profile columns of the main plot field (field 1030 of dialog 139).
void DRAWMAINPLOTPAGE(MainPlotRange range);
