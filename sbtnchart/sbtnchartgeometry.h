#pragma once
// Geometry of the normalised SBTn chart as the chart draws it, in chart units (Fr %, Qtn).
// The zone polygons are the zoning's, but for the 29th vertex of zone 1: (1.72, 1) here.
#include <span>

struct SbtnVertex {
    float fr, qtn;
};

// A run of consecutive vertices, first to last (1-based), of one polygon.
struct SbtnCurve {
    int polygon, first, last;
};

// Zones 1 to 9 in order; each polygon closes from its last vertex back to its first.
extern const std::span<const SbtnVertex> SBTNCHARTPOLYGONS[9];
// The boundary curves drawn over the zones.
extern const SbtnCurve SBTNCHARTCURVES[9];
// Where the zone numbers 1 to 9 stand.
extern const SbtnVertex SBTNCHARTANCHORS[9];
