#include "plots/titledaxismargin.h"
#include "ui/graphics.h"

#include <algorithm>

double TITLEDAXISMARGIN(double MARGIN, double TITLE, double NUMBER) {
    // The tick and the numbers' gap from the axis take half a line; the title keeps a third of
    // its height clear of the numbers and a fifth from the edge.
    const double need = 1.55 * TITLE + NUMBER + 0.5 * GraphicsTextHeightAcross();
    return std::max(MARGIN, need);
}
