#pragma once
// A page of five depth-profile panels side by side in one graphics field, and the variant
// routines that make one such page differ from another.
#include "plotdata/plotcatalogue.h"
#include "plotdata/profileranges.h"

#include <span>

// How a draw of a page sets the five ranges first.
enum class ProfileRange {
    Automatic, // recomputed from the data
    Snapped,   // the stored ranges snapped to their tick sets
    InForce,   // the stored ranges as they stand
};

// Margins of a panel within its fifth of the field, and its bottom and top, as fractions of
// the field.
struct PanelRectangle {
    float left, right, bottom, top;
};

// One panel as it is being drawn, handed to the variant routines.
struct PanelFrame {
    const float *X = nullptr, *Y = nullptr; // the series and the vertical coordinates
    int N = 0, PLOTID = 0, J = 0;
    float xleft = 0, xright = 0, ylower = 0, yupper = 0; // ends of the axes
    float ylow = 0, yhigh = 0;                           // extremes of Y
    bool levels = false;
    int record = 0; // selected in the record list, 0 when none
};

struct ProfilePage {
    int dialog, field; // the graphics field the page fills
    Array1<int, 5> &plotIds;
    int &selected; // the panel of the last click on the page
    const ProfileRanges &ranges;
    PanelRectangle rectangle;
    bool drillOut; // the page takes the selected record's drill-out depth and needs a record
    // Puts values outside XMIN..XMAX where the page draws them.
    void (*clip)(std::span<float> X, double XMIN, double XMAX, int PLOTID);
    void (*bands)(const PanelFrame &);  // backgrounds, under the titles and axes
    void (*titles)(const PanelFrame &); // titles, in the title font and colour
    TickMode (*tickMode)(int PLOTID);
    void (*overlay)(const PanelFrame &); // over the finished panel; may be none
    void (*labels)(const PanelFrame &);  // over the axes and under the curve; may be none
    // The record's name stands a line above the middle panel, and may take the page's width.
    bool named = false;
    // A tool page names its window with this title and the record it draws; none for the main
    // page.
    const char *toolTitle = nullptr;
};
