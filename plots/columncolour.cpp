/*
 * Looks up column J's RGB triple in a five-row table and packs it with GraphicsRGB. Any J outside
 * 1..5 gets black without reading the table.
 */
#include "plots/columncolour.h"
#include "ui/graphics.h"

namespace {

const int columnColours[5][3] = {
    {0, 0, 0}, {0, 0, 255}, {0, 191, 0}, {128, 0, 255}, {255, 128, 64}};

} // namespace

int COLUMNCOLOUR(int J) {
    if (J < 1 || J > 5) return GraphicsRGB(0, 0, 0);
    const int(&rgb)[3] = columnColours[J - 1];
    return GraphicsRGB(rgb[0], rgb[1], rgb[2]);
}
