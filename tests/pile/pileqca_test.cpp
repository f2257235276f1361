#include "pile/getcptpileqca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::vector<double> Qca(const std::vector<double> &qc, const std::vector<double> &depth, double d) {
    std::vector<double> out(qc.size(), -1.0);
    GETCPTPILEQCA(int(qc.size()), qc.data(), depth.data(), d, out.data());
    return out;
}

std::vector<double> Spaced(int n, double step) {
    std::vector<double> depth(n);
    for (int i = 0; i < n; ++i)
        depth[i] = step * i;
    return depth;
}

void ExpectNear(const std::vector<double> &got, const std::vector<double> &want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-12) << "point " << i + 1;
}

} // namespace

// Values below the mean are raised as well as values above it lowered.
TEST(PileQca, ClipsTheWindowToItsMean) {
    auto q = Qca({1, 1, 1, 1, 6}, Spaced(5, 0.5), 10.0);
    EXPECT_NEAR(q[2], 1.64, 1e-12);
}

// 0.5 m spacing and D = 1 m reach 3 points each side; the window is cut at the record's
// ends on that side only: point 1 averages 1-4, point 2 1-5, point 10 7-10.
TEST(PileQca, WindowIsCutShortAtTheRecordEnds) {
    ExpectNear(Qca({2, 3, 4, 5, 9, 1, 6, 7, 2, 4}, Spaced(10, 0.5), 1.0),
               {3.5, 4.284, 3.8, 4.16326530612245, 5, 4.91836734693877, 4.91836734693877,
                4.88888888888889, 4.0, 4.875});
}

TEST(PileQca, DegenerateWindows) {
    // D = 0: each point alone.
    ExpectNear(Qca({2, 7, 3}, Spaced(3, 0.5), 0.0), {2, 7, 3});
    // Equal negative values all sit at or above 1.3 times their mean.
    ExpectNear(Qca({-2, -2, -2, -2}, Spaced(4, 0.5), 1.0), {-2.6, -2.6, -2.6, -2.6});
    // A first spacing of 0 or less gives each point alone rather than an undefined window.
    ExpectNear(Qca({2, 7, 3}, {1.0, 1.0, 2.0}, 1.0), {2, 7, 3});
    ExpectNear(Qca({2, 7, 3}, {1.0, 0.5, 2.0}, 1.0), {2, 7, 3});
    // A single point.
    ExpectNear(Qca({4}, {3.0}, 1.0), {4});
}

// A later spacing wider than the first would push the window past the ends; it stops at them.
TEST(PileQca, WiderLaterSpacingStaysInsideTheRecord) {
    // dl = 0.1 and reach 1.5: 15 points each side wanted, 3 exist.
    auto q = Qca({1, 1, 1, 1}, {0.0, 0.1, 5.0, 10.0}, 1.0);
    ExpectNear(q, {1, 1, 1, 1});
}

TEST(PileQca, NotANumberSpreadsOverItsWindows) {
    auto q = Qca({1, 1, 1, NaN, 1, 1, 1, 1, 1, 1}, Spaced(10, 0.5), 0.4);
    // Reach 0.6 m: one point each side.
    for (int i : {2, 3, 4})
        EXPECT_TRUE(std::isnan(q[i])) << i + 1;
    for (int i : {0, 1, 5, 9})
        EXPECT_DOUBLE_EQ(q[i], 1.0) << i + 1;
}

// Every point of a long record against its window worked out alone, the plain mean, the
// clipping and the mean of the clipped values, in records whose length leaves the windows
// that slide a point at a time in groups of every size, with negative values and a gap.
TEST(PileQca, LongRecordsMatchEachWindowAlone) {
    for (int n : {9, 10, 11, 12, 257}) {
        std::vector<double> qc(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            qc[size_t(i)] = 5.0 + 4.0 * std::sin(0.7 * i) + (i % 5 == 0 ? 6.0 : 0.0);
        qc[size_t(n / 3)] = -3.0;
        if (n > 100) qc[100] = NaN;
        const std::vector<double> depth = Spaced(n, 0.25);
        const double d = 1.2; // reach 1.8 m: 7 points each side
        const std::vector<double> got = Qca(qc, depth, d);
        for (int i = 0; i < n; ++i) {
            const int j = std::max(0, i - 7), k = std::min(n - 1, i + 7);
            double sum = 0.0;
            for (int m = j; m <= k; ++m)
                sum += qc[size_t(m)];
            const double mean = sum / (k - j + 1);
            double clipped = 0.0;
            for (int m = j; m <= k; ++m)
                clipped += std::clamp(qc[size_t(m)], 0.7 * mean, 1.3 * mean);
            const double want = clipped / (k - j + 1);
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got[size_t(i)])) << n << " point " << i + 1;
            else
                EXPECT_NEAR(got[size_t(i)], want, 1e-12) << n << " point " << i + 1;
        }
    }
}
