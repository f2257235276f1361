/*
 * Checks the x-axis ranges that CALCULATEMAXMINXDATA computes from the record into XDATAMIN and
 * XDATAMAX for five profile columns, the ranges SNAPPROFILERANGES makes from a user's range, and
 * WIDENFLATRANGE for flat ranges. Each test builds a record with ThreePointRecord, assigns a plot
 * id to each column with Layout, runs one operation and reads all five ranges back through Ranges.
 * The data, the columns and the tick buffers are global state, so one call can shape the next. A
 * column whose id has no tick set keeps the ticks the same operation used last, and a new
 * INITIALISEVARIABLES clears them.
 */
#include "app/initialisevariables.h"
#include "data/variables.h"
#include "plotdata/calculatemaxminxdata.h"
#include "plotdata/mainplotranges.h"
#include "plotdata/snapprofileranges.h"
#include "plotdata/widenflatrange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<double, double>;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Writes the ids into PLOTTYPE, which is indexed 1 to 5, so a goes to column 1 and e to column 5.
void Layout(int a, int b, int c, int d, int e) {
    const int ids[] = {a, b, c, d, e};
    for (int s = 1; s <= 5; ++s)
        PLOTTYPE(s) = ids[s - 1];
}

// A three-point record: qc up to 12.3 MPa, fs up to 250 kPa, no pore pressures,
// qt up to 4 MPa, Rf up to 6 %, zones 0, 3 and 7, Ko below 1.
void ThreePointRecord() {
    // Resets every global first, so nothing from an earlier test leaks into the record; the
    // start-up test relies on this to clear both tick buffers.
    INITIALISEVARIABLES();
    CPTLINE = 3;
    const double qc[] = {1.0, 12.3, 5.0}, fs[] = {10.0, 250.0, 40.0};
    const double qt[] = {1.0, 4.0, 2.0}, rf[] = {6.0, 1.0, 2.0}, ko[] = {0.4, 0.9, 0.5};
    const int zones[] = {0, 3, 7};
    for (int i = 1; i <= 3; ++i) {
        // CPTQC and CPTQCIN get the same value, as do the two fs arrays, so whichever copy an
        // operation reads gives the same maxima.
        CPTQC(i) = CPTQCIN(i) = qc[i - 1];
        CPTFS(i) = CPTFSIN(i) = fs[i - 1];
        CPTQT(i) = qt[i - 1];
        CPTRF(i) = rf[i - 1];
        CPTK0(i) = ko[i - 1];
        CPTSBTN(i) = zones[i - 1];
    }
}

// Collects columns 1 to 5 as (min, max) pairs, so a whole layout compares in one EXPECT_EQ.
std::vector<Range> Ranges() {
    std::vector<Range> r;
    for (int s = 1; s <= 5; ++s)
        r.emplace_back(XDATAMIN(s), XDATAMAX(s));
    return r;
}

// Stores the user's ranges before a snap; r must hold at least five pairs, because r[0] to r[4]
// are read unchecked.
void SetRanges(const std::vector<Range> &r) {
    for (int s = 1; s <= 5; ++s) {
        XDATAMIN(s) = r[s - 1].first;
        XDATAMAX(s) = r[s - 1].second;
    }
}

} // namespace

// Runs in a fresh process, so both operations meet their tick arrays as they start a run.
TEST(PlotRangesFirstCall, ColumnWithoutATickSetStaysAtZero) {
    // The threadsafe style runs the child in a new process, so the child starts with tick arrays
    // that have never been written.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code, so both checks are folded into one bool instead of
    // EXPECTs that the parent would not see.
    EXPECT_EXIT(
        {
            ThreePointRecord();
            Layout(3, 2, 3, 4, 5);
            CALCULATEMAXMINXDATA(PLOTTYPE);
            const bool automatic = XDATAMIN(1) == 0.0 && XDATAMAX(1) == 0.0 && XDATAMAX(3) == 300.0;
            SetRanges({{5, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
            Layout(3, 3, 3, 3, 3);
            SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
            const bool snapped = XDATAMIN(1) == 0.0 && XDATAMAX(1) == 0.0;
            std::exit(automatic && snapped ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(PlotRanges, DefaultLayoutWithoutPorePressures) {
    ThreePointRecord();
    Layout(1, 2, 3, 4, 5);
    // Traced: qc 12.3 gives 0 to 20, fs 250 gives 0 to 300, qt 4 gives 0 to 5 and Rf 6 gives 0 to
    // 10.
    CALCULATEMAXMINXDATA(PLOTTYPE);
    // The u2 column has no set for a maximum of 0 and keeps the fs column's ticks.
    EXPECT_EQ(Ranges(), (std::vector<Range>{{0, 20}, {0, 300}, {0, 300}, {0, 5}, {0, 10}}));
}

TEST(PlotRanges, SbtnColumnIsAlwaysZeroToNine) {
    ThreePointRecord();
    Layout(14, 3, 11, 14, 3);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    // The u2 column behind an SBTn column takes its ticks (0 .. largest zone), not 0 to 9.
    EXPECT_EQ(Ranges(), (std::vector<Range>{{0, 9}, {0, 7}, {0, 5}, {0, 9}, {0, 7}}));
    for (int i = 1; i <= 3; ++i)
        CPTSBTN(i) = 0;
    // With every zone at 0 the SBTn column still spans 0 to 9.
    CALCULATEMAXMINXDATA(PLOTTYPE);
    EXPECT_EQ(Ranges()[0], Range(0, 9));
}

TEST(PlotRanges, ColumnOneWithoutATickSetTakesTheLastColumnOfThePreviousCall) {
    ThreePointRecord();
    Layout(1, 2, 4, 22, 5);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    Layout(3, 2, 4, 22, 5);
    // The first call ends on column 5 with Rf at 6, which gives 0 to 10. Column 1 of this call has
    // no set and inherits that.
    CALCULATEMAXMINXDATA(PLOTTYPE);
    EXPECT_EQ(Ranges()[0], Range(0, 10));
}

TEST(PlotRanges, NotANumberNeverWinsAndNoPointsGiveTheLowestMaximum) {
    ThreePointRecord();
    // Only qt(2) = 4 survives the NaNs, which gives 0 to 5. Rf keeps 1 and 2 beside its NaN, which
    // also gives 0 to 5.
    CPTQT(1) = NaN;
    CPTQT(3) = NaN;
    CPTRF(1) = NaN;
    Layout(4, 5, 4, 4, 4);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    EXPECT_EQ(Ranges()[0], Range(0, 5));
    EXPECT_EQ(Ranges()[1], Range(0, 5));

    // With no points each column takes its smallest range. The last pair is written with float
    // literals, so it expects float-rounded bounds.
    CPTLINE = 0;
    Layout(1, 2, 14, 21, 61);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    EXPECT_EQ(Ranges(), (std::vector<Range>{{0, 5}, {0, 5}, {0, 9}, {0, 1}, {-0.4f, 1.6f}}));
}

TEST(PlotRanges, SnapReplacesTheUserRangeByTheTickSetOfItsMaximum) {
    ThreePointRecord();
    Layout(3, 1, 14, 22, 21);
    // Each snapped range starts at 0, whatever minimum the user gave. Only the maximum picks the
    // ticks.
    SetRanges({{50, 250}, {3, 12.3}, {2, 6}, {0, 1}, {0.5, std::nextafter(1.0, 0.0)}});
    SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
    // Ko's maximum 1 reaches 0 to 2.5; a maximum just below 1 still rounds to the float 1.
    EXPECT_EQ(Ranges(), (std::vector<Range>{{0, 300}, {0, 20}, {0, 6}, {0, 2.5}, {0, 2.5}}));

    // A maximum of 1e300 still snaps to 0 to 100. Columns 3 to 5 have a maximum of 0 and end at 0
    // to 100 as well.
    SetRanges({{0, 1e300}, {0, 1e300}, {0, 0}, {0, 0}, {0, 0}});
    Layout(1, 2, 2, 2, 2);
    SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
    EXPECT_EQ(Ranges(), (std::vector<Range>(5, {0, 100})));
}

TEST(PlotRanges, SnapKeepsItsOwnTicksApartFromTheAutomaticRange) {
    ThreePointRecord();
    Layout(5, 5, 5, 5, 5);
    SetRanges({{0, 6}, {0, 6}, {0, 6}, {0, 6}, {0, 6}});
    SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
    Layout(1, 1, 1, 1, 4);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    ASSERT_EQ(Ranges()[4], Range(0, 5));
    SetRanges({{50, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    Layout(2, 2, 2, 2, 2);
    // Column 1 has a maximum of 0. It is expected to take the 0 to 10 that the previous snap left,
    // not the 0 to 5 the automatic call just wrote.
    SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
    EXPECT_EQ(Ranges()[0], Range(0, 10));
}

TEST(PlotRanges, KoBelowOneIsAutomaticZeroToOneAndSnapsToZeroToTwoAndAHalf) {
    ThreePointRecord();
    Layout(1, 2, 22, 4, 5);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    EXPECT_EQ(Ranges()[2], Range(0, 1));
    SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
    EXPECT_EQ(Ranges()[2], Range(0, 2.5));
    EXPECT_EQ(Ranges()[1], Range(0, 300));
    // The automatic call works again from the data, so the snapped 0 to 2.5 does not carry over.
    CALCULATEMAXMINXDATA(PLOTTYPE);
    EXPECT_EQ(Ranges()[2], Range(0, 1));
}

TEST(PlotRanges, StartUpClearsTheTickBuffersOfBothOperations) {
    ThreePointRecord();
    Layout(1, 2, 4, 22, 5);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    SetRanges({{0, 250}, {0, 250}, {0, 250}, {0, 250}, {0, 250}});
    Layout(3, 3, 3, 3, 3);
    SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
    // Start-up again: a column without a tick set meets zeros, not the ticks written above.
    ThreePointRecord();
    Layout(3, 2, 3, 4, 5);
    CALCULATEMAXMINXDATA(PLOTTYPE);
    EXPECT_EQ(Ranges()[0], Range(0, 0));
    EXPECT_EQ(Ranges()[2], Range(0, 300));
    SetRanges({{5, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    Layout(3, 3, 3, 3, 3);
    SNAPPROFILERANGES(MAINPLOTRANGES, PLOTTYPE);
    EXPECT_EQ(Ranges()[0], Range(0, 0));
}

// A flat automatic range gets one with its value inside and 0 at an end; others stay.
TEST(PlotRanges, FlatRangeWidensFromZero) {
    // Traced: 0 widens to 0 to 1, 19 to 0 to 38 and -0.4 to -0.8 to 0. A range that is not flat
    // stays as it is, even one with low above high.
    const struct {
        float low, high, wantLow, wantHigh;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 1.0f},
        {19.0f, 19.0f, 0.0f, 38.0f},
        {-0.4f, -0.4f, -0.8f, 0.0f},
        {2.0f, 3.0f, 2.0f, 3.0f},
        {3.4e38f, -3.4e38f, 3.4e38f, -3.4e38f},
    };
    for (const auto &c : cases) {
        float low = c.low, high = c.high;
        WIDENFLATRANGE(low, high);
        EXPECT_EQ(low, c.wantLow) << c.low;
        EXPECT_EQ(high, c.wantHigh) << c.high;
    }
}
