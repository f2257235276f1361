#pragma once
// Point-in-polygon test in single precision. The polygon closes from its last vertex back to
// its first; a point on the boundary counts as inside; fewer than 3 vertices is never inside.
bool GraphicsPointInPolygon(const float *xs, const float *ys, int count, float x, float y);
