#include "pile/getcptpileqca.h"

#include <algorithm>

namespace {

// Points the window reaches on one side: reach / dl truncated, at most limit. A spacing that
// is not above 0 reaches no point; the quotient is capped before the truncation so that a
// tiny spacing cannot overflow the integer.
int Steps(double reach, double dl, int limit) {
    if (!(dl > 0.0) || !(reach > 0.0)) return 0;
    return int(std::min(reach / dl, double(limit)));
}

double ClippedMean(const double *qc, int j, int k) {
    const int num = k - j + 1;
    double sum = 0.0;
    for (int m = j; m <= k; ++m)
        sum += qc[m - 1];
    const double qca = sum / num;
    double clipped = 0.0;
    for (int m = j; m <= k; ++m) {
        double v = qc[m - 1];
        if (v >= 1.3 * qca)
            v = 1.3 * qca;
        else if (v <= 0.7 * qca)
            v = 0.7 * qca;
        clipped += v;
    }
    return clipped / num;
}

} // namespace

// The window is a count of points from the first spacing; it is cut short at the ends of
// the record and never reaches outside it, even where a later spacing is wider.
void GETCPTPILEQCA(int n, const double *qc, const double *depth, double d, double *qca) {
    if (n < 1) return;
    const double reach = 1.5 * d;
    const double dl = n >= 2 ? depth[1] - depth[0] : 0.0;
    const double head = depth[0], maxdepth = depth[n - 1];
    for (int i = 1; i <= n; ++i) {
        const double above = std::min(reach, depth[i - 1] - head);
        const double below = std::min(reach, maxdepth - depth[i - 1]);
        const int j = std::max(1, i - Steps(above, dl, n));
        const int k = std::min(n, i + Steps(below, dl, n));
        qca[i - 1] = ClippedMean(qc, j, k);
    }
}
