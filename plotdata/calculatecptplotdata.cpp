/*
 * Builds the x series of one plot id from its catalogue row. The row's rule chooses which source
 * array is read and how each point becomes a float, and point i is written to element i - 1 of the
 * caller's span. Every helper receives a count already bounded by that span, so none of them
 * checks the length again.
 */
#include "plotdata/calculatecptplotdata.h"
#include "data/variables.h"
#include "plotdata/plotcatalogue.h"

#include <algorithm>
#include <cmath>

namespace {

const RealPoints &ByMethod(const PlotIdEntry &entry) {
    return LIQUEANALYSISMETHOD == 1 ? *entry.source : *entry.robertson;
}

void Copy(std::span<float> x, int n, const RealPoints &source) {
    for (int i = 1; i <= n; ++i)
        x[i - 1] = static_cast<float>(source(i));
}

void FromIntegers(std::span<float> x, int n, const IntPoints &source) {
    for (int i = 1; i <= n; ++i)
        x[i - 1] = static_cast<float>(source(i));
}

// The measurement as recorded, blanked where its averaged value is out of range.
void Masked(std::span<float> x, int n, const RealPoints &averaged, const RealPoints &recorded,
            double lowest) {
    for (int i = 1; i <= n; ++i) {
        const double a = averaged(i);
        // A NaN average also blanks the point, because a comparison with NaN is false and would
        // otherwise let it through; with lowest 0.5, an averaged value of 0.3 writes 0.
        x[i - 1] = std::isnan(a) || a < lowest ? 0.0f : static_cast<float>(recorded(i));
    }
}

// Probability of liquefaction as a percentage.
void Percent(std::span<float> x, int n, const RealPoints &source) {
    for (int i = 1; i <= n; ++i)
        x[i - 1] = static_cast<float>(source(i)) * 100.0f;
}

// Index accumulated from each point to the last one, bottom up in one pass.
void SumToLast(std::span<float> x, int n, const RealPoints &source) {
    // Summing in double from the last point upwards gives each point the total of itself and every
    // point after it in one pass; sources 1, 2, 3 give 6, 5, 3.
    double sum = 0.0;
    for (int i = n; i >= 1; --i) {
        sum += source(i);
        x[i - 1] = static_cast<float>(sum);
    }
}

} // namespace

void CALCULATECPTPLOTDATA(std::span<float> X1DATA, int COUNT, int PLOTID) {
    const PlotIdEntry *entry = PLOTIDENTRY(PLOTID);
    if (!entry) return;
    // The count is bounded by MAXPOINTS and the span's size, so COUNT 500 with a 300-element span
    // writes 300 points.
    const int n = std::min({COUNT, MAXPOINTS, static_cast<int>(X1DATA.size())});
    if (n <= 0) return;
    // Each rule dereferences the arrays it needs with no null check, so a catalogue row must set
    // every array its rule reads.
    switch (entry->rule) {
    case SeriesRule::Copy:
        return Copy(X1DATA, n, *entry->source);
    case SeriesRule::Method:
        return Copy(X1DATA, n, ByMethod(*entry));
    case SeriesRule::Integer:
        return FromIntegers(X1DATA, n, *entry->integers);
    case SeriesRule::Masked:
        return Masked(X1DATA, n, *entry->averaged, *entry->source, entry->lowest);
    case SeriesRule::Percent:
        return Percent(X1DATA, n, ByMethod(*entry));
    case SeriesRule::SumToLast:
        return SumToLast(X1DATA, n, ByMethod(*entry));
    case SeriesRule::Approach:
        return Copy(X1DATA, n, DESIGNAPPROACH == 1 ? *entry->source : *entry->limitState);
    }
}
