// The pile options dialog through its routes: the design approach with its defaults and
// Ft row, the fields an approach change refills, OK, Apply and the refusals.
#include "../support/programwindows.h"
#include "data/variables.h"
#include "pile/loadpileoption.h"
#include "pile/pileroutes.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/kit.h"
#include "ui/uistate.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the pile option dialog through the same route handlers the kit would call, and reads both
// the field texts and the stored variables.
class PileOption : public testing::Test {
  protected:
    // Each test starts with the program windows up and the dialog loaded from the stored
    // variables.
    void SetUp() override {
        StartProgramWindows();
        LOADPILEOPTION();
    }
    // Hides the dialog so the next test's load starts from a hidden dialog.
    void TearDown() override {
        WDialogSelect(IDD_PILEOPTION);
        WDialogHide();
    }

    // The text the field shows, which may differ from the stored variable until OK or Apply.
    static std::string Field(int id) { return WDialogFieldText(IDD_PILEOPTION, id); }
    static bool Shown(int id) { return UiFindField(IDD_PILEOPTION, id)->widget->isVisible(); }
    // The Ft field and its label must be shown or hidden together; the field's visibility is
    // returned.
    static bool TotalRowShown() {
        EXPECT_EQ(Shown(IDF_FACTORTOTAL), Shown(IDF_FACTORTOTALLABEL));
        return Shown(IDF_FACTORTOTAL);
    }
    // Only writes the text; no message is sent, so no handler runs.
    static void Type(int id, const std::string &text) {
        WDialogSelect(IDD_PILEOPTION);
        WDialogPutString(id, text);
    }
    // Builds the message a user action would produce and runs the handler PILEROUTES holds for
    // that kind, dialog and field. A failed ASSERT here leaves only this helper, not the test.
    static void Send(int kind, int field) {
        KitMessage message;
        message.SourceId = IDD_PILEOPTION;
        message.Value1 = field;
        const ::Route *route = RouteFind(PILEROUTES, kind, IDD_PILEOPTION, field);
        ASSERT_NE(route, nullptr);
        route->handler(message);
    }
    // Writing the option and then sending the field-change message runs the approach handler just
    // as a user selection would.
    static void Choose(int approach) {
        WDialogSelect(IDD_PILEOPTION);
        WDialogPutOption(IDF_DESIGNAPPROACH, approach);
        Send(MsgFieldChange, IDF_DESIGNAPPROACH);
    }
    static void Ok() { Send(MsgButton, IDF_PILEOPTIONOK); }
    static void Apply() { Send(MsgButton, IDF_PILEOPTIONAPPLY); }
    static bool Open() { return WDialogVisible(IDD_PILEOPTION); }
};

} // namespace

TEST_F(PileOption, OpensWithTheStartValues) {
    EXPECT_EQ(WDialogGetTitle(), "Pile Capacity Analysis Option");
    EXPECT_EQ(Field(IDF_DESIGNAPPROACH), "Working load design");
    EXPECT_EQ(Field(IDF_FACTORSHAFT), "1.50");
    EXPECT_EQ(Field(IDF_FACTORBASE), "3.00");
    EXPECT_EQ(Field(IDF_FACTORTOTAL), "2.00");
    EXPECT_TRUE(TotalRowShown());
    EXPECT_EQ(Field(IDF_PILEMS), "0.00500");
    EXPECT_EQ(Field(IDF_PILEKE), "0.50000");
    EXPECT_EQ(Field(IDF_PILEEB), "20000.00");
    EXPECT_EQ(Field(IDF_PILELENGTH), "10.00");
    EXPECT_EQ(Field(IDF_PILEMODULUS), "34800000.00");
    EXPECT_EQ(Field(IDF_PILEHEADDEPTH), "0.00");
}

// A new approach holds at once with its defaults; switching back writes the defaults again.
TEST_F(PileOption, ApproachChangesWriteDefaults) {
    // The approach is stored at once, before OK, and approach 2 hides the Ft row.
    Choose(2);
    EXPECT_EQ(DESIGNAPPROACH, 2);
    EXPECT_EQ(Field(IDF_FACTORSHAFT), "0.50");
    EXPECT_EQ(Field(IDF_FACTORBASE), "0.50");
    EXPECT_FALSE(TotalRowShown());
    Choose(1);
    Type(IDF_FACTORSHAFT, "2.5");
    Ok();
    EXPECT_EQ(FACTORSHAFT, 2.5);
    // After 2.5 was stored, switching to 2 and back to 1 rewrites 1.50 into both the field and
    // FACTORSHAFT.
    LOADPILEOPTION();
    Choose(2);
    Choose(1);
    EXPECT_EQ(Field(IDF_FACTORSHAFT), "1.50");
    EXPECT_EQ(FACTORSHAFT, 1.5);
    EXPECT_TRUE(TotalRowShown());
    Choose(2);
    Type(IDF_FACTORSHAFT, "0.6");
    Type(IDF_FACTORBASE, "0.4");
    FACTORTOTAL = 2.75;
    Type(IDF_FACTORTOTAL, "9");
    Ok();
    // Under approach 2 the shaft and base fields store into PHISHAFT and PHIBASE.
    EXPECT_EQ(PHISHAFT, 0.6);
    EXPECT_EQ(PHIBASE, 0.4);
    // The Ft field is hidden under approach 2, so the typed 9 is not read and 2.75 stays.
    EXPECT_EQ(FACTORTOTAL, 2.75);
    LOADPILEOPTION();
    EXPECT_EQ(Field(IDF_FACTORSHAFT), "0.60");
    Choose(3);
    // Approach 3 writes its defaults of 0.5 into both PHI values at once.
    EXPECT_EQ(PHISHAFT, 0.5);
    EXPECT_EQ(PHIBASE, 0.5);
    EXPECT_EQ(Field(IDF_FACTORBASE), "0.50");
}

// An approach change brings back the stored values of every field but the head depth.
TEST_F(PileOption, ApproachChangeKeepsTheHeadDepth) {
    Type(IDF_UNSUPPORTEDLENGTH, "5");
    Type(IDF_PILEHEADDEPTH, "2");
    Type(IDF_PILELENGTH, "12");
    Choose(2);
    // The typed 5 and 12 are replaced by the stored 0.00 and 10.00.
    EXPECT_EQ(Field(IDF_UNSUPPORTEDLENGTH), "0.00");
    EXPECT_EQ(Field(IDF_PILELENGTH), "10.00");
    // Head depth keeps the unformatted text as typed.
    EXPECT_EQ(Field(IDF_PILEHEADDEPTH), "2");
    Ok();
    EXPECT_FALSE(Open());
    EXPECT_EQ(PILEHEADDEPTH, 2.0);
    EXPECT_EQ(UNSUPPORTEDLENGTH, 0.0);
}

// Apply stores and shows the dialog again, refilled from what it stored.
TEST_F(PileOption, ApplyStoresAndRefills) {
    Type(IDF_FACTORSHAFT, "1.8");
    Type(IDF_PILEEB, "15000");
    Apply();
    EXPECT_EQ(FACTORSHAFT, 1.8);
    EXPECT_EQ(PILEEB, 15000.0);
    EXPECT_TRUE(Open());
    // The refill shows the stored values in the dialog's own format, with two decimals.
    EXPECT_EQ(Field(IDF_FACTORSHAFT), "1.80");
    EXPECT_EQ(Field(IDF_PILEEB), "15000.00");
}

// An approach from a project file outside the list: no factor written, the Ft row shown,
// and OK keeps the approach.
TEST_F(PileOption, ApproachOutsideTheList) {
    Choose(2);
    // Reloading while the dialog is still open leaves the shaft field at 0.50; after hiding, the
    // same load shows 1.50.
    DESIGNAPPROACH = 7;
    LOADPILEOPTION();
    EXPECT_EQ(Field(IDF_FACTORSHAFT), "0.50");
    EXPECT_TRUE(TotalRowShown());
    WDialogSelect(IDD_PILEOPTION);
    WDialogHide();
    LOADPILEOPTION();
    EXPECT_EQ(Field(IDF_FACTORSHAFT), "1.50");
    Type(IDF_FACTORSHAFT, "4");
    Ok();
    // OK keeps the approach at 7, and the typed 4 is not stored into FACTORSHAFT.
    EXPECT_EQ(DESIGNAPPROACH, 7);
    EXPECT_EQ(FACTORSHAFT, 1.5);
}

// A value outside its field's domain, or not a finite number, is refused by name; the
// dialog stays and nothing is stored. The hidden Ft field is not read.
TEST_F(PileOption, RefusesUnusableValues) {
    struct Case {
        int approach, field;
        const char *text, *message;
    };
    const Case cases[] = {
        {1, IDF_FACTORSHAFT, "0",
         "Partial Factor for Shaft Resistance, Fs must lie between 0.01 and 1000."},
        {1, IDF_FACTORTOTAL, "-2",
         "Partial Factor for Total Resistance, Ft must lie between 0.01 and 1000."},
        {2, IDF_FACTORBASE, "0",
         "Partial Factor for Base Resistance, Fb must lie between 0.01 and 1000."},
        {3, IDF_FACTORSHAFT, "x", "Partial Factor for Shaft Resistance, Fs must be a number."},
        {1, IDF_FACTORSHAFT, "inf", "Partial Factor for Shaft Resistance, Fs must be a number."},
        {2, IDF_FACTORBASE, "nan", "Partial Factor for Base Resistance, Fb must be a number."},
        {1, IDF_PILEMS, "abc", "Dimensionless Flexibility Factor, Ms must be a number."},
        {1, IDF_PILEMS, "-0.00001",
         "Dimensionless Flexibility Factor, Ms must lie between 0 and 1000."},
        {2, IDF_PILEKE, "-0.5", "Effective Length Coefficient, Ke must lie between 0 and 1000."},
        {2, IDF_PILEHEADDEPTH, "-1",
         "Distance below the ground surface (m) must lie between 0 and 10000."},
        {1, IDF_PILEMODULUS, "-5",
         "Pile Elastic Modulus, E (kPa) must lie between 1 and 10000000000."},
        {3, IDF_PILEMODULUS, "0",
         "Pile Elastic Modulus, E (kPa) must lie between 1 and 10000000000."},
        {1, IDF_PILEEB, "0",
         "Soil stiffness at pile base, Eb (kPa) must lie between 1 and 10000000000."},
        {1, IDF_PILELENGTH, "1e308",
         "Pile length for settlement, L (m) must be greater than 0 and at most 10000."},
        {3, IDF_PILELENGTH, "0",
         "Pile length for settlement, L (m) must be greater than 0 and at most 10000."},
    };
    for (const Case &c : cases) {
        // Each case first types a valid Ke of 0.7, so an unchanged PILEKE of 0.5 shows that a
        // refusal stores no field at all.
        DESIGNAPPROACH = c.approach;
        LOADPILEOPTION();
        Type(IDF_PILEKE, "0.7");
        Type(c.field, c.text);
        Ok();
        EXPECT_EQ(CommonDialogLastMessage(), c.message);
        EXPECT_TRUE(Open()) << c.text;
        EXPECT_EQ(PILEKE, 0.5) << c.message;
        // Apply refuses in the same way, and the refused text stays in its field.
        Apply();
        EXPECT_EQ(PILEKE, 0.5) << c.message;
        EXPECT_EQ(Field(c.field), c.text) << c.message;
    }
    // Approach 2 hides Ft, so a 0 there is never checked: OK closes the dialog and FACTORTOTAL
    // keeps 2.0.
    DESIGNAPPROACH = 2;
    LOADPILEOPTION();
    Type(IDF_FACTORTOTAL, "0");
    Ok();
    EXPECT_FALSE(Open());
    EXPECT_EQ(FACTORTOTAL, 2.0);
}
