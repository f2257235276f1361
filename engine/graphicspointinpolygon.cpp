/*
 * Tests a point against a polygon by an even-odd ray cast. Each edge, starting with the closing
 * edge from the last vertex to the first, is first checked for containing the point exactly, which
 * returns at once.
 */
#include "engine/graphicspointinpolygon.h"

#include <algorithm>

namespace {

// Exact test: the point lies within the edge's extent and its cross product is zero.
bool OnEdge(float ax, float ay, float bx, float by, float x, float y) {
    if (x < std::min(ax, bx) || x > std::max(ax, bx)) return false;
    if (y < std::min(ay, by) || y > std::max(ay, by)) return false;
    return (bx - ax) * (y - ay) - (by - ay) * (x - ax) == 0.0f;
}

bool CrossesRay(float ax, float ay, float bx, float by, float x, float y) {
    if ((ay > y) == (by > y)) return false;
    // This line is reached only when the edge straddles y, so by - ay is never zero here.
    return x < ax + (y - ay) * (bx - ax) / (by - ay);
}

} // namespace

bool GraphicsPointInPolygon(const float *xs, const float *ys, int count, float x, float y) {
    if (count < 3) return false;
    bool inside = false;
    float xmin = xs[0], xmax = xs[0], ymin = ys[0], ymax = ys[0];
    int j = count - 1;
    for (int i = 0; i < count; j = i++) {
        if (OnEdge(xs[j], ys[j], xs[i], ys[i], x, y)) return true;
        if (CrossesRay(xs[j], ys[j], xs[i], ys[i], x, y)) inside = !inside;
        xmin = std::min(xmin, xs[i]);
        xmax = std::max(xmax, xs[i]);
        ymin = std::min(ymin, ys[i]);
        ymax = std::max(ymax, ys[i]);
    }
    // The box check follows the walk because the loop gathers the bounds.
    if (x < xmin || x > xmax || y < ymin || y > ymax) return false;
    return inside;
}
