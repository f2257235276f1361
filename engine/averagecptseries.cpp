#include "engine/averagecptseries.h"

namespace {

// Mean of x(first..first+width-1), 1-based.
double Mean(const double *x, int first, int width) {
    double sum = 0.0;
    for (int j = first; j < first + width; ++j)
        sum += x[j - 1];
    return sum / width;
}

// Near the ends the window keeps its width and lies on one side; the last point but one
// takes the window that ends at it.
double ThreePoint(const double *x, int n, int i) {
    if (i == 1) return Mean(x, 1, 3);
    if (i == n) return Mean(x, n - 2, 3);
    return Mean(x, i - 1, 3);
}

double FivePoint(const double *x, int n, int i) {
    if (i == 1 || i == 2) return Mean(x, 1, 5);
    if (i == n || i == n - 1) return Mean(x, i - 4, 5);
    return Mean(x, i - 2, 5);
}

} // namespace

// A record shorter than its window is left unaveraged, so no window reaches outside it; any
// choice other than 3 or 5 points means no averaging.
void AVERAGECPTSERIES(const double *x, int n, int option, double *out) {
    const bool three = option == 2 && n >= 3;
    const bool five = option == 3 && n >= 6;
    for (int i = 1; i <= n; ++i) {
        if (three)
            out[i - 1] = ThreePoint(x, n, i);
        else if (five)
            out[i - 1] = FivePoint(x, n, i);
        else
            out[i - 1] = x[i - 1];
    }
}
