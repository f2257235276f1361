#include "pile/getcptpileqca.h"

#include <algorithm>

namespace {

// Windows taken side by side: the sums of one window wait on one another, those of
// neighbouring windows do not, so the processor carries several at once.
constexpr int LANES = 4;

struct Window {
    int j, k; // first and last point
};

// Points the window reaches on one side: reach / dl truncated, at most limit. A spacing that
// is not above 0 reaches no point; the quotient is capped before the truncation so that a
// tiny spacing cannot overflow the integer.
int Steps(double reach, double dl, int limit) {
    if (!(dl > 0.0) || !(reach > 0.0)) return 0;
    return int(std::min(reach / dl, double(limit)));
}

double Clip(double v, double low, double high) {
    if (v >= high) return high;
    if (v <= low) return low;
    return v;
}

double ClippedMean(const double *qc, int j, int k) {
    const int num = k - j + 1;
    double sum = 0.0;
    for (int m = j; m <= k; ++m)
        sum += qc[m - 1];
    const double qca = sum / num;
    double clipped = 0.0;
    for (int m = j; m <= k; ++m)
        clipped += Clip(qc[m - 1], 0.7 * qca, 1.3 * qca);
    return clipped / num;
}

// ClippedMean of LANES windows of num points, the first from point j and each of the others
// a point below the one before; each sum runs in the order of its window alone, so the
// results are the same to the last bit.
void ClippedMeans(const double *qc, int j, int num, double *qca) {
    const double *first = qc + (j - 1);
    double sum[LANES] = {}, clipped[LANES] = {}, low[LANES], high[LANES];
    for (int m = 0; m < num; ++m)
        for (int t = 0; t < LANES; ++t)
            sum[t] += first[m + t];
    for (int t = 0; t < LANES; ++t) {
        low[t] = 0.7 * (sum[t] / num);
        high[t] = 1.3 * (sum[t] / num);
    }
    for (int m = 0; m < num; ++m)
        for (int t = 0; t < LANES; ++t)
            clipped[t] += Clip(first[m + t], low[t], high[t]);
    for (int t = 0; t < LANES; ++t)
        qca[t] = clipped[t] / num;
}

} // namespace

// The window is a count of points from the first spacing; it is cut short at the ends of
// the record and never reaches outside it, even where a later spacing is wider.
void GETCPTPILEQCA(int n, const double *qc, const double *depth, double d, double *qca) {
    if (n < 1) return;
    const double reach = 1.5 * d;
    const double dl = n >= 2 ? depth[1] - depth[0] : 0.0;
    const double head = depth[0], maxdepth = depth[n - 1];
    const auto window = [&](int i) {
        const double above = std::min(reach, depth[i - 1] - head);
        const double below = std::min(reach, maxdepth - depth[i - 1]);
        return Window{std::max(1, i - Steps(above, dl, n)), std::min(n, i + Steps(below, dl, n))};
    };
    for (int i = 1; i <= n;) {
        const Window w = window(i);
        // Away from the ends of the record the window slides a point at a time.
        bool sliding = i + LANES - 1 <= n;
        for (int t = 1; sliding && t < LANES; ++t) {
            const Window next = window(i + t);
            sliding = next.j == w.j + t && next.k == w.k + t;
        }
        if (!sliding) {
            qca[i - 1] = ClippedMean(qc, w.j, w.k);
            ++i;
            continue;
        }
        ClippedMeans(qc, w.j, w.k - w.j + 1, qca + (i - 1));
        i += LANES;
    }
}
