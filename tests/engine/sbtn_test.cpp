#include "engine/calculatesbtn.h"
#include "engine/graphicspointinpolygon.h"
#include "engine/sbtnpolygons.h"
#include "engine/sbtnzone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

int Zone(double fr, double qtn) {
    int zone = -1;
    CALCULATESBTN(qtn, fr, zone);
    return zone;
}

struct Classified {
    double fr, qtn;
    int zone;
};

void ExpectZones(const Classified *cases, int count) {
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(Zone(cases[i].fr, cases[i].qtn), cases[i].zone)
            << "Fr " << cases[i].fr << ", Qtn " << cases[i].qtn;
}

} // namespace

TEST(SbtnZones, InsideTheChart) {
    const Classified cases[] = {
        {1, 100, 6}, {0.5, 5, 1}, {3, 30, 4},   {5, 20, 3},    {4, 150, 8}, {2, 200, 6},
        {1, 8, 4},   {5, 3, 3},   {0.5, 20, 5}, {0.3, 500, 7}, {7, 500, 9},
    };
    ExpectZones(cases, std::size(cases));
}

TEST(SbtnZones, OutsideTheFrame) {
    const Classified cases[] = {
        {0.05, 5, 1},
        {0.05, 50, 6},
        {0.05, 500, 7},
        {5, 0.5, 1},
        {0.05, 0.5, 1},
        {20, 5, 2},
        {20, 30, 3},
        {20, 100, 9},
        {0.5, 2000, 7},
        {1.2, 2000, 6},
        {3, 2000, 8},
        {8, 2000, 9},
        {0, 0, 1},
        {0, 50, 6},
        {0.05, 20, 5},
        // Thresholds on the frame itself belong to the band below or left of them.
        {0.05, 10.097546, 1},
        {0.05, 27.21063, 5},
        {0.05, 156.16795, 6},
        {20, 7.8512893, 2},
        {20, 56.15776, 3},
        {1.0107673, 5000, 7},
        {1.3869854, 5000, 6},
        {4.936806, 5000, 8},
        {5, 5000, 9},
    };
    ExpectZones(cases, std::size(cases));
}

TEST(SbtnZones, SharedBordersAndSlivers) {
    const Classified cases[] = {
        // A vertex of several polygons goes to the lowest zone.
        {6.169853, 63.686478, 3},
        {1.0107673, 1000, 6},
        {0.1, 10.097546, 1},
        {3.8929143, 102.91506, 4},
        // In no polygon but inside the frame.
        {1.466, 835.77826, 0},
        // Zone 8 omits this vertex of zone 6, leaving a sliver between the two borders.
        {2.346398, 277.65634, 6},
        {2.351, 277.65634, 0},
        // On the frame, where a polygon edge runs along it, the polygon decides.
        {10, 5, 2},
        {0.1, 500, 7},
        {5, 1, 2},
        {0.5, 1000, 7},
    };
    ExpectZones(cases, std::size(cases));
}

TEST(SbtnZones, PolygonTables) {
    const int counts[9] = {30, 21, 56, 58, 61, 57, 23, 26, 23};
    int total = 0;
    float frmin = 1e9f, frmax = 0, qmin = 1e9f, qmax = 0;
    for (int k = 0; k < 9; ++k) {
        const SbtnPolygon &p = SBTNPOLYGONS[k];
        EXPECT_EQ(p.count, counts[k]) << "zone " << k + 1;
        total += p.count;
        frmin = std::min(frmin, *std::min_element(p.fr, p.fr + p.count));
        frmax = std::max(frmax, *std::max_element(p.fr, p.fr + p.count));
        qmin = std::min(qmin, *std::min_element(p.qtn, p.qtn + p.count));
        qmax = std::max(qmax, *std::max_element(p.qtn, p.qtn + p.count));
    }
    EXPECT_EQ(total, 355);
    EXPECT_EQ(frmin, 0.09912758f);
    EXPECT_EQ(frmax, 10.03902f);
    EXPECT_EQ(qmin, 1.0f);
    EXPECT_EQ(qmax, 1000.0f);
    // Spot checks of transcribed vertices.
    EXPECT_EQ(FR3[33], 6.169853f);
    EXPECT_EQ(QTN6[31], 277.65634f);
    EXPECT_EQ(FR8[1], 1.4704216f);
    EXPECT_EQ(QTN1[21], 2.4693356f);
    EXPECT_EQ(QTN3[6], 2.449282f);
    EXPECT_EQ(FR5[5], 0.1461857f);
}

TEST(PointInPolygon, BoundaryCountsAsInside) {
    const float xs[] = {0, 4, 4, 0};
    const float ys[] = {0, 0, 2, 2};
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {2, 1, true},  {0, 0, true},      {4, 2, true},     {2, 0, true},
        {0, 1, true},  {2, 2, true},      {4.5f, 1, false}, {-1, 1, false},
        {2, 3, false}, {2, -0.5f, false}, {4, 3, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GraphicsPointInPolygon(xs, ys, 4, c.x, c.y), c.inside) << c.x << ", " << c.y;
    // A concave notch: points in the notch are outside.
    const float cx[] = {0, 4, 4, 2, 0};
    const float cy[] = {0, 0, 4, 1, 4};
    EXPECT_FALSE(GraphicsPointInPolygon(cx, cy, 5, 2, 3));
    EXPECT_TRUE(GraphicsPointInPolygon(cx, cy, 5, 2, 0.5f));
    EXPECT_TRUE(GraphicsPointInPolygon(cx, cy, 5, 3, 2.5f));
    // Too few vertices.
    EXPECT_FALSE(GraphicsPointInPolygon(xs, ys, 2, 2, 0));
    EXPECT_FALSE(GraphicsPointInPolygon(xs, ys, 0, 0, 0));
}

// The zone look-up answers from a raster where it can; it must give the polygon walk's zone
// at every point: across the chart and beyond its frame, and at and next to every vertex and
// along every edge, one and two steps of float away.
TEST(SbtnZones, LookUpAgreesWithThePolygonWalk) {
    int disagreements = 0;
    auto check = [&](float fr, float qtn) {
        if (Zone(fr, qtn) != SBTNZONE(fr, qtn) && ++disagreements <= 10)
            ADD_FAILURE() << "Fr " << fr << ", Qtn " << qtn;
    };
    for (int i = 0; i <= 400; ++i)
        for (int j = 0; j <= 400; ++j)
            check(0.04f * std::pow(600.0f, i / 400.0f), 0.3f * std::pow(6000.0f, j / 400.0f));
    auto around = [&](float fr, float qtn) {
        auto steps = [](float x) {
            const float down = std::nextafter(x, 0.0f), up = std::nextafter(x, 1e4f);
            return std::array<float, 5>{std::nextafter(down, 0.0f), down, x, up,
                                        std::nextafter(up, 1e4f)};
        };
        for (float f : steps(fr))
            for (float q : steps(qtn))
                check(f, q);
    };
    for (const SbtnPolygon &p : SBTNPOLYGONS) {
        for (int i = 0, j = p.count - 1; i < p.count; j = i++) {
            for (float t : {0.0f, 0.25f, 0.5f, 0.75f})
                around(p.fr[j] + t * (p.fr[i] - p.fr[j]), p.qtn[j] + t * (p.qtn[i] - p.qtn[j]));
        }
    }
    EXPECT_EQ(disagreements, 0);
}
