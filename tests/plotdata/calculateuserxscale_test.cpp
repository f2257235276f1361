/*
 * Tests CALCULATEUSERXSCALE, which writes six axis ticks for a plot id and a data maximum h into a
 * 1-based array. When h is out of the group's range it leaves the array alone. Scale fills the
 * array with the KEPT sentinels before each call, so untouched output reads back as KEPT. One test
 * walks each scale group at its boundaries and one float beside them. The last test checks that
 * the plot ids fall into 17 groups, which answer alike within a group and differently across
 * groups.
 */
#include "plotdata/calculateuserxscale.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Ticks = std::array<float, 6>;
constexpr float INF = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr Ticks KEPT = {-1.0f, -2.0f, -3.0f, -4.0f, -5.0f, -6.0f};

// The next float above h is the smallest value that a strict upper boundary must push into the
// next band.
float Above(float h) {
    return std::nextafter(h, INF);
}
float Below(float h) {
    return std::nextafter(h, -INF);
}

Ticks Scale(int id, float h) {
    Array1<float, 6> x;
    for (int k = 1; k <= 6; ++k)
        x(k) = KEPT[k - 1];
    CALCULATEUSERXSCALE(id, h, x);
    Ticks t;
    for (int k = 1; k <= 6; ++k)
        t[k - 1] = x(k);
    return t;
}

// Compares bit patterns, so NaN ticks match themselves, which == on floats would not.
bool SameBits(const Ticks &a, const Ticks &b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Case {
    int id;
    float h;
    std::optional<Ticks> expected; // none: the caller's ticks stay as they were
};

const std::optional<Ticks> NOTHING;

} // namespace

TEST(AxisTicks, EachScaleGroupAtAndBesideItsBoundaries) {
    // Rounding groups set the top tick to h rounded up, split into five steps. Id 2 rounds to 100
    // (250 gives 300, step 60), id 24 to 25, id 1 to 10 between 10 and 90, and id 21 to 2.5
    // between 1 and 30 and to 100 above that. Each boundary value stays in the lower band, and one
    // float above moves up. Ids 2, 16, 21 and 24 leave the ticks for NaN and above their caps, and
    // 2 and 24 also leave them at or below 0. Ids 1, 5 and 30 map large h and NaN to a fixed top
    // band, and id 56 does so only for large h.
    const Case cases[] = {
        // tip resistance
        {1, 5.0f, Ticks{0, 1, 2, 3, 4, 5}},
        {1, Above(5.0f), Ticks{0, 2, 4, 6, 8, 10}},
        {1, -3.0f, Ticks{0, 1, 2, 3, 4, 5}},
        {1, 10.0f, Ticks{0, 2, 4, 6, 8, 10}},
        {1, Above(10.0f), Ticks{0, 4, 8, 12, 16, 20}},
        {1, 90.0f, Ticks{0, 18, 36, 54, 72, 90}},
        {1, Above(90.0f), Ticks{0, 20, 40, 60, 80, 100}},
        {1, 1000.0f, Ticks{0, 20, 40, 60, 80, 100}},
        {1, NaN, Ticks{0, 20, 40, 60, 80, 100}},
        // 100-wide bands
        {2, 0.0f, NOTHING},
        {2, -5.0f, NOTHING},
        {2, Above(0.0f), Ticks{0, 20, 40, 60, 80, 100}},
        {2, 100.0f, Ticks{0, 20, 40, 60, 80, 100}},
        {2, 100.00001f, Ticks{0, 40, 80, 120, 160, 200}},
        {2, 250.0f, Ticks{0, 60, 120, 180, 240, 300}},
        {2, 50000.0f, Ticks{0, 10000, 20000, 30000, 40000, 50000}},
        {2, Above(50000.0f), NOTHING},
        {2, 50001.0f, NOTHING},
        {2, NaN, NOTHING},
        {2, INF, NOTHING},
        // friction ratio
        {5, 5.0f, Ticks{0, 1, 2, 3, 4, 5}},
        {5, Above(5.0f), Ticks{0, 2, 4, 6, 8, 10}},
        {5, NaN, Ticks{0, 2, 4, 6, 8, 10}},
        // Ic
        {11, 1e6f, Ticks{0, 1, 2, 3, 4, 5}},
        // pass-through
        {14, 8.0f, Ticks{0, 50, 100, 150, 200, 8}},
        {0, 3.0f, Ticks{0, 50, 100, 150, 200, 3}},
        {65, 3.0f, Ticks{0, 50, 100, 150, 200, 3}},
        {13, -7.5f, Ticks{0, 50, 100, 150, 200, -7.5f}},
        // N60 and Dr
        {16, -3.0f, Ticks{0, 4, 8, 12, 16, 20}},
        {16, 20.0f, Ticks{0, 4, 8, 12, 16, 20}},
        {16, Above(20.0f), Ticks{0, 6, 12, 18, 24, 30}},
        {16, 100.0f, Ticks{0, 20, 40, 60, 80, 100}},
        {16, Above(100.0f), NOTHING},
        {16, 101.0f, NOTHING},
        {16, NaN, NOTHING},
        // unit weight, permeability decades
        {17, 0.0f, Ticks{0, 5, 10, 15, 20, 25}},
        {19, 0.0f, Ticks{1e-10f, 1e-8f, 1e-6f, 1e-4f, 1e-2f, 1}},
        {19, NaN, Ticks{1e-10f, 1e-8f, 1e-6f, 1e-4f, 1e-2f, 1}},
        // ratios
        {21, Below(1.0f), Ticks{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
        {21, -2.0f, Ticks{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
        {21, 1.0f, Ticks{0, 0.5f, 1, 1.5f, 2, 2.5f}},
        {21, 2.5f, Ticks{0, 0.5f, 1, 1.5f, 2, 2.5f}},
        {21, Above(2.5f), Ticks{0, 1, 2, 3, 4, 5}},
        {21, 7.5f, Ticks{0, 1.5f, 3, 4.5f, 6, 7.5f}},
        {21, Above(7.5f), Ticks{0, 2, 4, 6, 8, 10}},
        {21, 12.5f, Ticks{0, 2.5f, 5, 7.5f, 10, 12.5f}},
        {21, Above(12.5f), Ticks{0, 3, 6, 9, 12, 15}},
        {21, 20.0f, Ticks{0, 4, 8, 12, 16, 20}},
        {21, 30.0f, Ticks{0, 6, 12, 18, 24, 30}},
        {21, Above(30.0f), Ticks{0, 20, 40, 60, 80, 100}},
        {21, 31.0f, Ticks{0, 20, 40, 60, 80, 100}},
        {21, 50000.0f, Ticks{0, 10000, 20000, 30000, 40000, 50000}},
        {21, Above(50000.0f), NOTHING},
        {21, NaN, NOTHING},
        // 25-wide bands
        {24, 0.0f, NOTHING},
        {24, 25.0f, Ticks{0, 5, 10, 15, 20, 25}},
        {24, Above(25.0f), Ticks{0, 10, 20, 30, 40, 50}},
        {24, 5000.0f, Ticks{0, 1000, 2000, 3000, 4000, 5000}},
        {24, Above(5000.0f), NOTHING},
        {24, 5001.0f, NOTHING},
        {24, NaN, NOTHING},
        // Qtncs
        {30, 200.0f, Ticks{0, 40, 80, 120, 160, 200}},
        {30, Above(200.0f), Ticks{0, 50, 100, 150, 200, 250}},
        {30, 201.0f, Ticks{0, 50, 100, 150, 200, 250}},
        {30, NaN, Ticks{0, 50, 100, 150, 200, 250}},
        // fixed sets
        {33, 9.0f, Ticks{0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f}},
        {42, 9.0f, Ticks{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {43, 9.0f, Ticks{0, 0.5f, 1, 1.5f, 2, 2.5f}},
        {55, 9.0f, Ticks{0, 20, 40, 60, 80, 100}},
        {61, 9.0f, Ticks{-0.4f, 0, 0.4f, 0.8f, 1.2f, 1.6f}},
        {61, NaN, Ticks{-0.4f, 0, 0.4f, 0.8f, 1.2f, 1.6f}},
        // potential index
        {56, 0.1f, Ticks{0, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f}},
        {56, -1.0f, Ticks{0, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f}},
        {56, Above(0.1f), Ticks{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {56, 1.0f, Ticks{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
        {56, Above(1.0f), Ticks{0, 1, 2, 3, 4, 5}},
        {56, 15.0f, Ticks{0, 3, 6, 9, 12, 15}},
        {56, 20.0f, Ticks{0, 4, 8, 12, 16, 20}},
        {56, Above(20.0f), Ticks{0, 5, 10, 15, 20, 25}},
        {56, 21.0f, Ticks{0, 5, 10, 15, 20, 25}},
        {56, 1e30f, Ticks{0, 5, 10, 15, 20, 25}},
        {56, NaN, NOTHING},
    };
    for (const Case &c : cases) {
        const Ticks t = Scale(c.id, c.h);
        // An empty expectation means the KEPT sentinels must come back unchanged.
        EXPECT_EQ(t, c.expected.value_or(KEPT)) << "id " << c.id << " H " << c.h;
    }
}

TEST(AxisTicks, PassThroughKeepsANotANumberMaximum) {
    // Id 14 passes h through as the sixth tick even when it is NaN.
    const Ticks t = Scale(14, NaN);
    // The NaN tick is replaced by 0 before comparing, since NaN never equals itself, and is
    // checked separately.
    EXPECT_EQ((Ticks{t[0], t[1], t[2], t[3], t[4], 0}), (Ticks{0, 50, 100, 150, 200, 0}));
    EXPECT_TRUE(std::isnan(t[5]));
}

// Ids of one scale group answer every maximum alike, and no two groups do.
TEST(AxisTicks, EveryPlotIdBelongsToItsScaleGroup) {
    // The pass-through group also holds the out-of-range ids -1, 0, 65 and 1000, which answer like
    // 13 and 14.
    const std::vector<std::vector<int>> groups = {
        {1, 4, 20, 44, 59},
        {2, 3, 6, 7, 8, 9, 12, 15, 18, 27, 28, 47, 48, 60},
        {5, 10},
        {11},
        {13, 14, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, -1, 0, 65, 1000},
        {16, 23},
        {17},
        {19},
        {21, 22, 25, 26, 29, 49, 50, 51, 52, 53, 54, 62, 63, 64},
        {24},
        {30, 45},
        {33},
        {42, 46, 57, 58},
        {43},
        {55},
        {56},
        {61}};
    // Probes run from negative through 6e4 and NaN, around the groups' boundaries, so each pair of
    // groups must differ on at least one of them.
    const float probes[] = {-1.0f, 0.0f,  0.05f, 0.3f,  0.9f,   2.0f,   3.0f, 7.0f, 11.0f,
                            14.0f, 22.0f, 26.0f, 95.0f, 150.0f, 201.0f, 1e4f, 6e4f, NaN};
    auto answers = [&](int id) {
        std::vector<Ticks> all;
        for (float h : probes)
            all.push_back(Scale(id, h));
        return all;
    };
    auto same = [](const std::vector<Ticks> &a, const std::vector<Ticks> &b) {
        for (size_t j = 0; j < a.size(); ++j)
            if (!SameBits(a[j], b[j])) return false;
        return true;
    };
    // Counts listed ids within 1 to 64; a total of 64 means each plot id appears once, provided
    // none repeats.
    int covered = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<Ticks> first = answers(groups[g][0]);
        for (int id : groups[g]) {
            EXPECT_TRUE(same(answers(id), first)) << "id " << id << " group " << g + 1;
            covered += id >= 1 && id <= 64;
        }
        // Each group is compared with every earlier one, so each pair is checked once.
        for (size_t o = 0; o < g; ++o)
            EXPECT_FALSE(same(answers(groups[o][0]), first)) << g + 1 << " vs " << o + 1;
    }
    EXPECT_EQ(covered, 64);
}
