#include "engine/sbtnzone.h"
#include "engine/graphicspointinpolygon.h"
#include "engine/sbtnpolygons.h"

namespace {

struct Box {
    float frmin, frmax, qtnmin, qtnmax;
};

constexpr Box Bounds(const SbtnPolygon &p) {
    Box b{p.fr[0], p.fr[0], p.qtn[0], p.qtn[0]};
    for (int i = 1; i < p.count; ++i) {
        b.frmin = p.fr[i] < b.frmin ? p.fr[i] : b.frmin;
        b.frmax = p.fr[i] > b.frmax ? p.fr[i] : b.frmax;
        b.qtnmin = p.qtn[i] < b.qtnmin ? p.qtn[i] : b.qtnmin;
        b.qtnmax = p.qtn[i] > b.qtnmax ? p.qtn[i] : b.qtnmax;
    }
    return b;
}

// Most points lie outside most polygons' boxes; skipping those saves the edge walk.
constexpr Box BOXES[9] = {
    Bounds(SBTNPOLYGONS[0]), Bounds(SBTNPOLYGONS[1]), Bounds(SBTNPOLYGONS[2]),
    Bounds(SBTNPOLYGONS[3]), Bounds(SBTNPOLYGONS[4]), Bounds(SBTNPOLYGONS[5]),
    Bounds(SBTNPOLYGONS[6]), Bounds(SBTNPOLYGONS[7]), Bounds(SBTNPOLYGONS[8]),
};

bool InZone(int k, float fr, float qtn) {
    const Box &b = BOXES[k];
    if (fr < b.frmin || fr > b.frmax || qtn < b.qtnmin || qtn > b.qtnmax) return false;
    const SbtnPolygon &p = SBTNPOLYGONS[k];
    return GraphicsPointInPolygon(p.fr, p.qtn, p.count, fr, qtn);
}

// Outside every polygon: the zone bands continue straight out of the chart's frame.
int BorderZone(float fr, float qtn) {
    const float *F = SBTNBORDERFR, *Q = SBTNBORDERQTN;
    if (fr <= F[0]) {
        if (qtn <= Q[2]) return 1;
        if (qtn <= Q[3]) return 5;
        return qtn <= Q[5] ? 6 : 7;
    }
    if (qtn <= Q[0]) return 1;
    if (fr >= F[4]) {
        if (qtn <= Q[1]) return 2;
        return qtn <= Q[4] ? 3 : 9;
    }
    if (qtn >= Q[6]) {
        if (fr <= F[1]) return 7;
        if (fr <= F[2]) return 6;
        return fr <= F[3] ? 8 : 9;
    }
    return 0;
}

} // namespace

// Polygons are tested in zone order, so a point on a shared border takes the lower zone.
int SBTNZONE(float fr, float qtn) {
    for (int k = 0; k < 9; ++k)
        if (InZone(k, fr, qtn)) return k + 1;
    return BorderZone(fr, qtn);
}
