#include "plots/applyzerorule.h"
#include "data/variables.h"

void APPLYZERORULE(std::span<float> X, double XMIN, double XMAX) {
    for (size_t j = 0; j < X.size(); ++j) {
        if (X[j] > XMAX || X[j] < XMIN) X[j] = 0.0f;
        if (CPTDEPTH(int(j) + 1) <= DRILLOUTDEPTH) X[j] = 0.0f;
    }
}
