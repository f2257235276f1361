// Every number field of every dialog that takes one, found by walking the templates, is
// typed bad text and committed: the dialog either refuses with a message naming the field
// and leaves everything as it was, or keeps a value inside the field's limits and produces
// only finite results.
#include "../support/importsounding.h"
#include "../support/programwindows.h"
#include "app/closecptdataeditdialog.h"
#include "app/loadcptdataeditdialog.h"
#include "app/loadcptoptiondialog.h"
#include "app/recordsettingfield.h"
#include "app/savecptoptiondialog.h"
#include "data/pointlimits.h"
#include "data/recordsettings.h"
#include "data/variables.h"
#include "liquefaction/liquefactionlimits.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/updateliquefactiontool.h"
#include "multiplot/getmultiplotrange.h"
#include "multiplot/loadcptmultipleplot.h"
#include "pile/calculatepilecapacity.h"
#include "pile/closepileplotselection.h"
#include "pile/loadpileanalysis.h"
#include "pile/loadpileoption.h"
#include "pile/openpileplotselection.h"
#include "pile/pileoptionlimits.h"
#include "pile/pilesectionlimits.h"
#include "pile/savepileoption.h"
#include "plots/closeplotselection.h"
#include "plots/loaduserdatacomparison.h"
#include "plots/openplotselection.h"
#include "plots/plotrangelimits.h"
#include "plots/saveuserdatacomparison.h"
#include "resources/resourceids.h"
#include "resources/templates.h"
#include "singleplot/loadcptsingleplot.h"
#include "singleplot/updateloadcptsingleplot.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/numbers.h"
#include "ui/window.h"
#include "wickdrain/loadwickdraindesigntool.h"
#include "wickdrain/runwickdraindesigntool.h"
#include "wickdrain/wickdrainlimits.h"
#include "wickdrain/wickdrainresults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each text is typed into every editable number field: non-finite values, huge values, a negative,
// zero, empty text and text that is not a number.
const char *const BADTEXTS[] = {"nan", "inf", "-inf", "1e308", "-1e308", "-1", "0", "", "abc"};

// Eight points. `SetUp` asserts that the import gives `CPTLINE` 8.
const char *Sounding = "1.0 0.8 30 60\n2.0 1.0 35 120\n3.0 6.0 40 30\n4.0 12.0 60 40\n"
                       "5.0 15.0 80 50\n6.0 14.0 70 55\n7.0 13.0 65 60\n8.0 16.0 80 70\n";

// What a dialog's commit can change, and what must hold of it when a value is accepted.
struct DialogCase {
    // The dialog's resource id. It is used to find the template and to select the dialog before
    // typing.
    int dialog;
    // `open` loads the dialog with its current values, `commit` runs its accept path and `close`
    // removes or hides it again. Each text gets a fresh open and close.
    std::function<void()> open, commit, close;
    // Gathers everything the commit can change. After a refusal, the values gathered before and
    // after the commit must match bit for bit.
    std::function<std::vector<double>()> state;
    // One entry per field id. `Find` must find an entry for every editable double field of the
    // template, or the walk asserts.
    std::vector<FieldLimits> limits;
    // Values the commit stores, with the limits they must keep.
    std::vector<SettingField> settings;
};

// Reads each setting through its pointer, in table order.
std::vector<double> Settings(const std::vector<SettingField> &settings) {
    std::vector<double> v;
    for (const SettingField &s : settings)
        v.push_back(*s.setting);
    return v;
}

// The engine arrays are indexed from 1, so this pushes entries 1 to `count`. It pushes nothing
// when `count` is 0.
template <typename A> void Append(std::vector<double> &v, const A &array, int count) {
    for (int i = 1; i <= count; ++i)
        v.push_back(array(i));
}

// Compares bytes instead of using `==`. A NaN therefore matches only the same NaN bits, and -0
// does not match 0.
bool Same(const std::vector<double> &a, const std::vector<double> &b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

void CloseWindow(int dialog) {
    // A return of 0 from `WindowOfDialog` means the dialog has no window, and nothing is closed.
    if (const int w = WindowOfDialog(dialog)) WindowCloseChild(w);
}

void Hide(int dialog) {
    // `WDialogHide` takes no dialog, so the dialog is selected first.
    WDialogSelect(dialog);
    WDialogHide();
}

std::vector<SettingField> Table(const SettingField *table, int count) {
    return std::vector<SettingField>(table, table + count);
}

std::vector<FieldLimits> Limits(const std::vector<SettingField> &settings) {
    std::vector<FieldLimits> limits;
    for (const SettingField &s : settings)
        limits.push_back(s.limits);
    return limits;
}

// Only the settings shown as number fields are walked. Each pairs the working value with its field
// id, label, bounds, and whether the minimum itself is refused.
std::vector<SettingField> RecordSettingFields() {
    std::vector<SettingField> v;
    for (int i = 0; i < RECORDSETTINGCOUNT; ++i) {
        const RecordSetting &s = RECORDSETTINGS[i];
        if (s.control == NumberField)
            v.push_back({s.working,
                         {RECORDSETTINGFIELD(i), s.label, s.minimum, s.maximum, s.aboveMinimum}});
    }
    return v;
}

std::vector<DialogCase> Cases() {
    std::vector<DialogCase> cases;
    const std::vector<SettingField> records = RecordSettingFields();
    // The limits and the stored settings both come from the same table. For this dialog the close
    // step does nothing.
    cases.push_back({IDD_RECORDSETTINGS, LOADCPTOPTIONDIALOG, [] { SAVECPTOPTIONDIALOG(); }, [] {},
                     [records] { return Settings(records); }, Limits(records), records});
    const auto liquefaction = Table(LIQUEFACTIONLIMITS, LIQUEFACTIONINPUTS);
    cases.push_back({IDD_CYCLICTOOL,
                     [] {
                         // The tool is loaded under ground condition 2, the fill condition, as set
                         // here before loading.
                         LIQUEANALYSISOPTION = 2;
                         LOADLIQUEFACTIONTOOL();
                     },
                     UPDATELIQUEFACTIONTOOL, [] { CloseWindow(IDD_CYCLICTOOL); },
                     [liquefaction] {
                         // Besides the settings, FS, CSR and the robust FS at every point are
                         // included. A refused commit must therefore also leave the computed
                         // results as they were.
                         std::vector<double> v = Settings(liquefaction);
                         Append(v, CPTFOS, CPTLINE);
                         Append(v, CPTCSR, CPTLINE);
                         Append(v, CPTFOSROB, CPTLINE);
                         return v;
                     },
                     Limits(liquefaction), liquefaction});
    const auto options = Table(PILEOPTIONLIMITS, PILEOPTIONINPUTS);
    cases.push_back({IDD_PILEOPTION, LOADPILEOPTION, [] { SAVEPILEOPTION(); },
                     [] { Hide(IDD_PILEOPTION); }, [options] { return Settings(options); },
                     Limits(options), options});
    // No stored settings are listed. After an accepted value, only the finiteness of the ULS and
    // allowable capacity arrays is checked.
    cases.push_back({IDD_PILETOOL,
                     LOADPILEANALYSIS,
                     CALCULATEPILECAPACITY,
                     [] { CloseWindow(IDD_PILETOOL); },
                     [] {
                         std::vector<double> v;
                         Append(v, CPTPILEULS, CPTLINE);
                         Append(v, CPTPILEQA, CPTLINE);
                         return v;
                     },
                     std::vector<FieldLimits>(std::begin(PILESECTIONLIMITS[PILESECTIONTYPE - 1]),
                                              std::end(PILESECTIONLIMITS[PILESECTIONTYPE - 1])),
                     {}});
    cases.push_back(
        {IDD_WICKDRAIN,
         LOADWICKDRAINDESIGNTOOL,
         [] { RUNWICKDRAINDESIGNTOOL(false); },
         [] { CloseWindow(IDD_WICKDRAIN); },
         [] {
             // The drain count comes first, so a commit that changes the count differs even where
             // the values agree.
             std::vector<double> v = {double(WICKDRAINNUM)};
             Append(v, WICKDRAINDATA, WICKDRAINNUM);
             Append(v, NOWICKDRAINDATA, WICKDRAINNUM);
             return v;
         },
         std::vector<FieldLimits>(std::begin(WICKDRAINLIMITS), std::end(WICKDRAINLIMITS)),
         {}});
    cases.push_back(
        {IDD_PLOTLAYOUT,
         [] {
             // `FIGID` 1 selects column 1, so the range read and checked is `XDATAMIN(1)` and
             // `XDATAMAX(1)`.
             FIGID = 1;
             WDialogLoad(IDD_PLOTLAYOUT);
             OPENPLOTSELECTION();
         },
         [] { CLOSEPLOTSELECTION(); },
         [] { Hide(IDD_PLOTLAYOUT); },
         [] {
             return std::vector<double>{XDATAMIN(1), XDATAMAX(1)};
         },
         std::vector<FieldLimits>(std::begin(LAYOUTRANGELIMITS), std::end(LAYOUTRANGELIMITS)),
         {{&XDATAMIN(1), LAYOUTRANGELIMITS[0]}, {&XDATAMAX(1), LAYOUTRANGELIMITS[1]}}});
    cases.push_back({IDD_PILELAYOUT,
                     [] {
                         // The pile analysis is loaded before the layout. This is why the close
                         // step also closes the pile tool window.
                         LOADPILEANALYSIS();
                         FIGID = 1;
                         WDialogLoad(IDD_PILELAYOUT);
                         OPENPILEPLOTSELECTION();
                     },
                     [] { CLOSEPILEPLOTSELECTION(); },
                     [] {
                         Hide(IDD_PILELAYOUT);
                         CloseWindow(IDD_PILETOOL);
                     },
                     [] {
                         return std::vector<double>{XDATAPILEMIN(1), XDATAPILEMAX(1)};
                     },
                     std::vector<FieldLimits>(std::begin(PILELAYOUTRANGELIMITS),
                                              std::end(PILELAYOUTRANGELIMITS)),
                     {{&XDATAPILEMIN(1), PILELAYOUTRANGELIMITS[0]},
                      {&XDATAPILEMAX(1), PILELAYOUTRANGELIMITS[1]}}});
    cases.push_back(
        {IDD_SINGLEPLOT,
         [] {
             // Plot type 1 is the one whose range `SINGLEPLOTXMIN` and `SINGLEPLOTXMAX` hold after
             // loading.
             SINGLEPLOTTYPE = 1;
             LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
         },
         [] { UPDATELOADCPTSINGLEPLOT(1); },
         [] { Hide(IDD_SINGLEPLOT); },
         [] {
             return std::vector<double>{SINGLEPLOTXMIN, SINGLEPLOTXMAX};
         },
         std::vector<FieldLimits>(std::begin(SINGLERANGELIMITS), std::end(SINGLERANGELIMITS)),
         {{&SINGLEPLOTXMIN, SINGLERANGELIMITS[0]}, {&SINGLEPLOTXMAX, SINGLERANGELIMITS[1]}}});
    return cases;
}

// The bad texts, then the ends of the field's domain, which must give finite results.
std::vector<std::string> Texts(const FieldLimits &limits) {
    std::vector<std::string> texts(std::begin(BADTEXTS), std::end(BADTEXTS));
    // The maximum is added only when it is finite.
    if (std::isfinite(limits.maximum)) texts.push_back(IDoubleToString(limits.maximum));
    // The minimum is added only when the field allows it. With a minimum of 0 that must be
    // exceeded, 0 is tried only as one of the fixed texts.
    if (!limits.aboveMinimum) texts.push_back(IDoubleToString(limits.minimum));
    return texts;
}

// A refusal never names a range, or a bound, that holds the refused number.
void ExpectRangeExcludes(const std::string &message, const std::string &text) {
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Only numeric, finite, fully parsed texts are checked. "abc" stops `strtod` at its first
    // character, and "nan" and "inf" are not finite. "1e308" is finite, so it is checked.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) return;
    double low = 0.0, high = 0.0;
    size_t at = message.find(" must lie between ");
    if (at != std::string::npos &&
        std::sscanf(message.c_str() + at, " must lie between %lf and %lf", &low, &high) == 2) {
        EXPECT_TRUE(value < low || value > high) << message;
    }
    at = message.find(" must be greater than ");
    if (at == std::string::npos) return;
    // When the message gives only a lower bound, `sscanf` returns 1 and `high` stays infinite. For
    // "0" and "must be greater than 0", 0 <= 0 holds.
    high = std::numeric_limits<double>::infinity();
    if (std::sscanf(message.c_str() + at, " must be greater than %lf and at most %lf", &low,
                    &high) >= 1) {
        EXPECT_TRUE(value <= low || value > high) << message;
    }
}

const FieldLimits *Find(const std::vector<FieldLimits> &limits, int field) {
    // Returns the first entry for the field, or null when there is none.
    for (const FieldLimits &l : limits)
        if (l.field == field) return &l;
    return nullptr;
}

class FieldWalk : public testing::Test {
  protected:
    void SetUp() override {
        // Every test starts from freshly opened windows and the eight-point sounding. If the
        // import gives another count, the assertion stops the test.
        StartProgramWindows();
        ImportSounding(Sounding);
        ASSERT_EQ(CPTLINE, 8);
    }
};

} // namespace

TEST_F(FieldWalk, EveryNumberFieldRefusesByNameOrKeepsItsDomain) {
    for (const DialogCase &c : Cases()) {
        const DialogTemplate *d = FindDialogTemplate(c.dialog);
        ASSERT_NE(d, nullptr);
        int walked = 0;
        for (int f = 0; f < d->fieldCount; ++f) {
            const FieldTemplate &t = d->fields[f];
            // Read-only fields and fields that do not hold a double are skipped.
            if (t.kind != KindDouble || (t.options & OptReadOnly)) continue;
            const FieldLimits *limits = Find(c.limits, t.id);
            ASSERT_NE(limits, nullptr) << "dialog " << c.dialog << " field " << t.id;
            ++walked;
            for (const std::string &text : Texts(*limits)) {
                SCOPED_TRACE("dialog " + std::to_string(c.dialog) + " field " +
                             std::to_string(t.id) + " \"" + text + "\"");
                c.open();
                WDialogSelect(c.dialog);
                WDialogPutString(t.id, text);
                // The snapshot is taken after typing and before the commit, so only the commit is
                // judged.
                const std::vector<double> before = c.state();
                // This message box leaves "-" as the last message. If the last message is still
                // "-" after the commit, the commit showed no message and the value was accepted.
                WMessageBox(MessageOk, IconInformation, 1, "-", "mark");
                c.commit();
                const std::string message = CommonDialogLastMessage();
                const std::vector<double> after = c.state();
                c.close();
                if (message != "-") {
                    ASSERT_NE(limits->label, nullptr) << message;
                    // A refusal must name the field by its label. It must also leave the state
                    // unchanged and never quote a range or bound that holds the typed number.
                    EXPECT_NE(message.find(limits->label), std::string::npos) << message;
                    EXPECT_TRUE(Same(before, after)) << message;
                    ExpectRangeExcludes(message, text);
                    continue;
                }
                // The first non-finite value stops the test.
                for (double v : after)
                    ASSERT_TRUE(std::isfinite(v));
                for (const SettingField &s : c.settings)
                    EXPECT_EQ(FieldRefusal(s.limits, *s.setting), "") << *s.setting;
            }
        }
        // Each dialog must have at least one number field walked.
        EXPECT_GT(walked, 0) << c.dialog;
    }
}

// The multiple plot keeps no range of its own: what it reads is checked.
TEST_F(FieldWalk, MultiplePlotRangeRefusesByNameOrReadsInsideItsDomain) {
    // The dialog is loaded once before its template is read, and it is loaded again for each text.
    LOADCPTMULTIPLEPLOT();
    const DialogTemplate *d = FindDialogTemplate(IDD_MULTIPLOT);
    const std::vector<FieldLimits> limits(std::begin(MULTIRANGELIMITS), std::end(MULTIRANGELIMITS));
    for (int f = 0; f < d->fieldCount; ++f) {
        const FieldTemplate &t = d->fields[f];
        if (t.kind != KindDouble || (t.options & OptReadOnly)) continue;
        const FieldLimits *l = Find(limits, t.id);
        ASSERT_NE(l, nullptr) << t.id;
        for (const char *text : BADTEXTS) {
            SCOPED_TRACE(std::to_string(t.id) + " \"" + text + "\"");
            LOADCPTMULTIPLEPLOT();
            WDialogSelect(IDD_MULTIPLOT);
            WDialogPutString(t.id, text);
            float low = 0.0f, high = 0.0f;
            // An empty string means the range was read into `low` and `high`. Otherwise it holds
            // the refusal.
            const std::string refusal = GETMULTIPLOTRANGE(low, high);
            if (!refusal.empty()) {
                EXPECT_NE(refusal.find(l->label), std::string::npos) << refusal;
                ExpectRangeExcludes(refusal, text);
                continue;
            }
            EXPECT_TRUE(std::isfinite(low) && std::isfinite(high));
            // An accepted range must be finite and ordered.
            EXPECT_LT(low, high);
        }
    }
    Hide(IDD_MULTIPLOT);
}

// A changed range whose minimum is not below its maximum is refused naming both fields, in
// every range dialog, and the range in force stays; the same range in force, untouched, is not
// refused.
TEST_F(FieldWalk, RangesOutOfOrderAreRefusedNamingBothFields) {
    struct Case {
        const char *low, *high;
        bool refused;
    };
    // Equal bounds and reversed bounds are refused. An ordered pair of negatives is accepted.
    const Case cases[] = {{"5", "5", true}, {"6", "5", true}, {"-2", "-1", false}};
    for (const Case &c : cases) {
        SINGLEPLOTTYPE = 1;
        LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
        // The range in force before typing, which a refusal must keep.
        const double low = SINGLEPLOTXMIN, high = SINGLEPLOTXMAX;
        WDialogSelect(IDD_SINGLEPLOT);
        WDialogPutString(IDF_SINGLEMIN, c.low);
        WDialogPutString(IDF_SINGLEMAX, c.high);
        WMessageBox(MessageOk, IconInformation, 1, "-", "mark");
        UPDATELOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
        if (c.refused) {
            EXPECT_EQ(CommonDialogLastMessage(), "Min Value must be less than Max Value.");
            EXPECT_EQ(SINGLEPLOTXMIN, low);
            EXPECT_EQ(SINGLEPLOTXMAX, high);
        } else {
            EXPECT_EQ(CommonDialogLastMessage(), "-");
            // When accepted, the typed maximum is the one stored.
            EXPECT_EQ(SINGLEPLOTXMAX, std::stod(c.high));
        }
        Hide(IDD_SINGLEPLOT);

        // `FIGID` 2 selects column 2, so this test changes a range other than the column-1 range
        // the walk uses.
        FIGID = 2;
        const double column[] = {XDATAMIN(2), XDATAMAX(2)};
        WDialogLoad(IDD_PLOTLAYOUT);
        OPENPLOTSELECTION();
        WDialogPutString(IDF_LAYOUTMIN, c.low);
        WDialogPutString(IDF_LAYOUTMAX, c.high);
        // `CLOSEPLOTSELECTION` returns true only when the range is accepted.
        EXPECT_EQ(CLOSEPLOTSELECTION(), !c.refused);
        if (c.refused) {
            EXPECT_EQ(CommonDialogLastMessage(), "Min Value must be less than Max Value.");
            EXPECT_EQ(XDATAMIN(2), column[0]);
            EXPECT_EQ(XDATAMAX(2), column[1]);
        }
        Hide(IDD_PLOTLAYOUT);

        LOADCPTMULTIPLEPLOT();
        WDialogPutString(IDF_MULTIMIN, c.low);
        WDialogPutString(IDF_MULTIMAX, c.high);
        float minx = 0.0f, maxx = 0.0f;
        const std::string refusal = GETMULTIPLOTRANGE(minx, maxx);
        // The multiple plot stores no range, so only its refusal text is checked.
        EXPECT_EQ(refusal, c.refused ? "Min Value must be less than Max Value." : "");
        Hide(IDD_MULTIPLOT);
    }
}

// Under Excavation the fill unit weight row is hidden: whatever it holds does not stop a
// calculation, and the weight in force stays.
TEST_F(FieldWalk, HiddenFillUnitWeightDoesNotBlockCalculate) {
    LIQUEANALYSISOPTION = 3;
    FILLGAMMA = 17.0;
    LOADLIQUEFACTIONTOOL();
    // The tool is updated once before any field is edited.
    UPDATELIQUEFACTIONTOOL();
    WDialogSelect(IDD_CYCLICTOOL);
    // The hidden fill weight row holds text that is not a number. The visible cut depth holds a
    // valid value.
    WDialogPutString(IDF_LIQFILLGAMMA, "abc");
    WDialogPutString(IDF_LIQCUTDEPTH, "2.5");
    WMessageBox(MessageOk, IconInformation, 1, "-", "mark");
    UPDATELIQUEFACTIONTOOL();
    EXPECT_EQ(CommonDialogLastMessage(), "-");
    EXPECT_EQ(LIQUECUTDEPTH, 2.5);
    // The hidden row was not read, so the weight in force, 17, stays.
    EXPECT_EQ(FILLGAMMA, 17.0);
    CloseWindow(IDD_CYCLICTOOL);
}

// A segment cell that is not a number is refused by column and segment; nothing is stored.
TEST_F(FieldWalk, SegmentCellsAreReadOrRefusedByName) {
    LOADUSERDATACOMPARISON();
    const double top = CUSTOMTOP(1), value = CUSTOMVAL(1);
    WDialogSelect(IDD_CUSTOMDATA);
    // Column 2 of row 1 holds the top and column 4 the value, as the stored `CUSTOMTOP(1)` and
    // `CUSTOMVAL(1)` show below.
    WGridPutCellString(IDF_CUSTOMGRID, 2, 1, "0.5");
    WGridPutCellString(IDF_CUSTOMGRID, 4, 1, "abc");
    EXPECT_FALSE(SAVEUSERDATACOMPARISON());
    EXPECT_EQ(CommonDialogLastMessage(), "Value of segment 1 must be a number.");
    // The valid top is not stored either, so a refusal in any cell stores nothing.
    EXPECT_EQ(CUSTOMTOP(1), top);
    EXPECT_EQ(CUSTOMVAL(1), value);
    // "nan" is refused just as "abc" is.
    WGridPutCellString(IDF_CUSTOMGRID, 4, 1, "nan");
    EXPECT_FALSE(SAVEUSERDATACOMPARISON());
    WGridPutCellString(IDF_CUSTOMGRID, 4, 1, "12.5");
    EXPECT_TRUE(SAVEUSERDATACOMPARISON());
    EXPECT_EQ(CUSTOMTOP(1), 0.5);
    EXPECT_EQ(CUSTOMVAL(1), 12.5);
    Hide(IDD_CUSTOMDATA);
}

// The point editor's cells take the values import and the project file take: a cell holding
// anything else is refused by point and column, and the point keeps its value.
TEST_F(FieldWalk, PointEditorCellsKeepThePointLimits) {
    const int columns[] = {POINTQC, POINTFS, POINTU2};
    for (int kind : columns) {
        const PointLimit &l = POINTLIMITS[kind];
        std::vector<std::string> texts(std::begin(BADTEXTS), std::end(BADTEXTS));
        // Both bounds must be accepted. Twice the maximum must be refused, or else kept within the
        // bounds.
        texts.push_back(IDoubleToString(l.minimum));
        texts.push_back(IDoubleToString(l.maximum));
        texts.push_back(IDoubleToString(2.0 * l.maximum));
        for (const std::string &text : texts) {
            SCOPED_TRACE(std::string(l.label) + " \"" + text + "\"");
            // Indexed by kind, with entry 0 empty, so the kinds used must be 1 to 3. Each entry is
            // the stored value that grid row 2 edits.
            double *value[] = {nullptr, &CPTQCALL(2, 1), &CPTFSALL(2, 1), &CPTFUALL(2, 1)};
            const double before = *value[kind];
            LOADCPTDATAEDITDIALOG();
            WDialogSelect(IDD_CPTEDIT);
            // The cell edited is row 2, column `kind + 2`.
            WGridPutCellString(IDF_EDITGRID, kind + 2, 2, text);
            WMessageBox(MessageOk, IconInformation, 1, "-", "mark");
            CLOSECPTDATAEDITDIALOG();
            const std::string message = CommonDialogLastMessage();
            Hide(IDD_CPTEDIT);
            if (message != "-") {
                // A refusal names the point and the column, as in "Point 2, " followed by the
                // label.
                EXPECT_NE(message.find("Point 2, " + std::string(l.label)), std::string::npos)
                    << message;
                EXPECT_EQ(*value[kind], before);
                continue;
            }
            EXPECT_GE(*value[kind], l.minimum);
            EXPECT_LE(*value[kind], l.maximum);
            // After an accepted edit, qt and the effective stress must be finite at every point.
            for (int i = 1; i <= CPTLINE; ++i)
                ASSERT_TRUE(std::isfinite(CPTQT(i)) && std::isfinite(CPTSVE(i)));
        }
    }
}

// The line thickness spins stop at 20: a thicker line takes seconds to redraw.
TEST_F(FieldWalk, LineThicknessSpinsStopAtTwenty) {
    SINGLEPLOTTYPE = 1;
    LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
    LOADCPTMULTIPLEPLOT();
    for (auto [dialog, field] :
         {std::pair{IDD_SINGLEPLOT, IDF_SINGLETHICKNESS}, {IDD_MULTIPLOT, IDF_MULTITHICKNESS}}) {
        WDialogSelect(dialog);
        // 1000 is typed, and the value read back must be 20.
        WDialogPutInteger(field, 1000);
        int thickness = 0;
        WDialogGetInteger(field, thickness);
        EXPECT_EQ(thickness, 20) << dialog;
        Hide(dialog);
    }
}
