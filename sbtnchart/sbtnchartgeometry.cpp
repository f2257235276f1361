// The chart's zone polygons from the zoning's, boundary curves and zone number anchors.
#include "sbtnchart/sbtnchartgeometry.h"
#include "engine/sbtnpolygons.h"

#include <array>

namespace {

template <int K> constexpr auto Zone() {
    constexpr SbtnPolygon p = SBTNPOLYGONS[K];
    std::array<SbtnVertex, p.count> zone{};
    for (int i = 0; i < p.count; ++i)
        zone[static_cast<std::size_t>(i)] = {p.fr[i], p.qtn[i]};
    // The chart's one vertex of its own: zone 1's boundary curve ends on the bottom edge.
    if constexpr (K == 0) zone[28] = {1.72f, 1.0f};
    return zone;
}

constexpr auto zone1 = Zone<0>();
constexpr auto zone2 = Zone<1>();
constexpr auto zone3 = Zone<2>();
constexpr auto zone4 = Zone<3>();
constexpr auto zone5 = Zone<4>();
constexpr auto zone6 = Zone<5>();
constexpr auto zone7 = Zone<6>();
constexpr auto zone8 = Zone<7>();
constexpr auto zone9 = Zone<8>();

} // namespace

const std::span<const SbtnVertex> SBTNCHARTPOLYGONS[9] = {zone1, zone2, zone3, zone4, zone5,
                                                          zone6, zone7, zone8, zone9};

const SbtnCurve SBTNCHARTCURVES[9] = {{1, 1, 29}, {2, 2, 20}, {3, 12, 34}, {4, 9, 31}, {5, 9, 34},
                                      {6, 2, 23}, {8, 1, 15}, {8, 15, 26}, {9, 12, 22}};

const SbtnVertex SBTNCHARTANCHORS[9] = {{0.3f, 3.0f},   {7.0f, 1.5f},   {5.0f, 7.0f},
                                        {1.0f, 10.0f},  {0.5f, 20.0f},  {0.3f, 80.0f},
                                        {0.3f, 600.0f}, {3.0f, 500.0f}, {7.0f, 400.0f}};
