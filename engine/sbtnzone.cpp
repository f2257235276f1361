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
    if (fr <= 0.1f) {
        if (qtn <= 10.097546f) return 1;
        if (qtn <= 27.21063f) return 5;
        return qtn <= 156.16795f ? 6 : 7;
    }
    if (qtn <= 1.0f) return 1;
    if (fr >= 10.0f) {
        if (qtn <= 7.8512893f) return 2;
        return qtn <= 56.15776f ? 3 : 9;
    }
    if (qtn >= 1000.0f) {
        if (fr <= 1.0107673f) return 7;
        if (fr <= 1.3869854f) return 6;
        return fr <= 4.936806f ? 8 : 9;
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
