#include "plotdata/calculateuserxscale.h"
#include "plotdata/plotcatalogue.h"

#include <cmath>

namespace {

// Ids outside the catalogue pass through (group 5).
int ScaleGroup(int id) {
    const PlotIdEntry *entry = PLOTIDENTRY(id);
    return entry ? entry->scaleGroup : 5;
}

// 0 to T in five equal steps, each tick the float nearest to its decimal value.
void Even(Array1<float, 6> &x, double top) {
    for (int k = 0; k <= 5; ++k)
        x(k + 1) = static_cast<float>(top * k / 5.0);
}

void Fixed(Array1<float, 6> &x, const float (&ticks)[6]) {
    for (int k = 1; k <= 6; ++k)
        x(k) = ticks[k - 1];
}

// Smallest band k = 1..count with width (k - 1) < H <= width k; false when none holds H.
bool Banded(Array1<float, 6> &x, float h, int width, int count) {
    if (!(h > 0.0f) || h > static_cast<float>(width * count)) return false;
    Even(x, width * std::ceil(static_cast<double>(h) / width));
    return true;
}

// The first top whose limit holds H (closed at the top); false when none does.
template <int N>
bool Chain(Array1<float, 6> &x, float h, const float (&limits)[N], const double (&tops)[N]) {
    for (int j = 0; j < N; ++j) {
        if (h <= limits[j]) {
            Even(x, tops[j]);
            return true;
        }
    }
    return false;
}

void TipResistance(Array1<float, 6> &x, float h) {
    constexpr float limits[] = {5.0f,  10.0f, 20.0f, 30.0f, 40.0f,
                                50.0f, 60.0f, 70.0f, 80.0f, 90.0f};
    constexpr double tops[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    if (!Chain(x, h, limits, tops)) Even(x, 100.0);
}

void Percentage(Array1<float, 6> &x, float h) {
    constexpr float limits[] = {20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 90.0f, 100.0f};
    constexpr double tops[] = {20, 30, 40, 50, 60, 70, 80, 90, 100};
    Chain(x, h, limits, tops);
}

// The only chain that opens with a strict test: H < 1, then 1 <= H <= 2.5, ...
void Ratio(Array1<float, 6> &x, float h) {
    if (h < 1.0f) return Even(x, 1.0);
    constexpr float limits[] = {2.5f, 5.0f, 7.5f, 10.0f, 12.5f, 15.0f, 20.0f, 30.0f};
    constexpr double tops[] = {2.5, 5, 7.5, 10, 12.5, 15, 20, 30};
    if (!Chain(x, h, limits, tops)) Banded(x, h, 100, 500);
}

void PotentialIndex(Array1<float, 6> &x, float h) {
    constexpr float limits[] = {0.1f, 0.5f, 1.0f, 5.0f, 10.0f, 15.0f, 20.0f};
    constexpr double tops[] = {0.1, 0.5, 1, 5, 10, 15, 20};
    if (!Chain(x, h, limits, tops) && h > 20.0f) Even(x, 25.0);
}

void PassThrough(Array1<float, 6> &x, float h) {
    Fixed(x, {0.0f, 50.0f, 100.0f, 150.0f, 200.0f, 0.0f});
    x(6) = h;
}

} // namespace

void CALCULATEUSERXSCALE(int PLOTID, float H, Array1<float, 6> &USERXC) {
    switch (ScaleGroup(PLOTID)) {
    case 1:
        return TipResistance(USERXC, H);
    case 2:
        Banded(USERXC, H, 100, 500);
        return;
    case 3:
        return Even(USERXC, H <= 5.0f ? 5.0 : 10.0);
    case 4:
        return Even(USERXC, 5.0);
    case 5:
        return PassThrough(USERXC, H);
    case 6:
        return Percentage(USERXC, H);
    case 7:
        return Even(USERXC, 25.0);
    case 8:
        return Fixed(USERXC, {1e-10f, 1e-8f, 1e-6f, 1e-4f, 1e-2f, 1.0f});
    case 9:
        return Ratio(USERXC, H);
    case 10:
        Banded(USERXC, H, 25, 200);
        return;
    case 11:
        return Even(USERXC, H <= 200.0f ? 200.0 : 250.0);
    case 12:
        return Even(USERXC, 0.25);
    case 13:
        return Even(USERXC, 0.5);
    case 14:
        return Even(USERXC, 2.5);
    case 15:
        return Even(USERXC, 100.0);
    case 16:
        return PotentialIndex(USERXC, H);
    default:
        return Fixed(USERXC, {-0.4f, 0.0f, 0.4f, 0.8f, 1.2f, 1.6f}); // group 17
    }
}
