#include "multiplot/multiplotzerorule.h"

#include <algorithm>

void MULTIPLOTZERORULE(MultiPlotData &DATA, float MINX, float MAXX) {
    for (int i = 1; i <= DATA.NSETS; ++i) {
        const int n = std::min(DATA.PLOTNUM[static_cast<size_t>(i - 1)], DATA.LINENUMMAX);
        for (int j = 1; j <= n; ++j) {
            float &x = DATA.X(j, i);
            if (x > MAXX || x < MINX) x = 0.0f;
        }
    }
}
