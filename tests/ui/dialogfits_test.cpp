// Captions fit their controls: every dialog template as laid out, at the program's font,
// and the check itself on texts that are cut.
#include "resources/resourceids.h"
#include "resources/templates.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/kit.h"
#include "ui/uistate.h"
#include "ui/window.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class DialogFits : public testing::Test {
  protected:
    void SetUp() override {
        KitInit();
        if (!UiMainWindow()) WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    }
    // The cut texts of a template, built on its own and shown as the user would see it.
    static std::vector<std::string> CutTexts(const DialogTemplate &t) {
        UiDialog *dialog = UiBuildDialog(t, nullptr);
        dialog->widget->show();
        QApplication::processEvents();
        std::vector<std::string> cut = UiCutTexts(dialog->widget);
        UiDestroyDialog(t.id);
        QApplication::processEvents();
        return cut;
    }
};

std::string Lines(const std::vector<std::string> &texts) {
    std::string all;
    for (const std::string &text : texts)
        all += text + "\n";
    return all;
}

} // namespace

TEST_F(DialogFits, EveryTemplateFitsAsLaidOut) {
    std::vector<std::string> cut;
    int walked = 0;
    for (const DialogTemplate *t : DialogTemplates()) {
        std::vector<std::string> found = CutTexts(*t);
        cut.insert(cut.end(), found.begin(), found.end());
        ++walked;
    }
    EXPECT_GT(walked, 25);
    EXPECT_TRUE(cut.empty()) << Lines(cut);
}

// Each kind of control is measured on its own terms; a cut text is named with its field, and
// a field the program hid, or a text with room to spare, is not.
TEST_F(DialogFits, NamesEachCutTextByItsField) {
    const char *const longText = "A caption far too long for the room it is given";
    const GridColumn columns[] = {{ColumnText, 40, "Name", nullptr}};
    const FieldTemplate fields[] = {
        {1, KindLabel, 4, 4, 30, 8, longText},
        {2, KindLabel, 4, 14, 200, 8, "Fits"},
        {3, KindButton, 4, 24, 30, 14, longText},
        {4, KindCheckBox, 4, 40, 40, 10, longText},
        {5, KindRadio, 4, 52, 40, 10, longText},
        {6, KindComboBox, 4, 64, 40, 13, nullptr},
        {7, KindLabel, 4, 80, 30, 8, longText},
        // Two lines of a wrapping caption fit where one would not.
        {8, KindLabel, 4, 92, 40, 16, "Two lines of text fit"},
        {9, KindLabel, 4, 110, 40, 8, "Two lines of text fit"},
        // Cut by the window's edge; one wholly beyond it is not shown at all.
        {10, KindButton, 200, 4, 40, 14, "Out"},
        {11, KindButton, 230, 24, 40, 14, "Away"},
        // Columns that share the grid's width do not widen to their texts.
        {12, KindGrid, 60, 40, 60, 40, nullptr, nullptr, 0, 0, OptFitColumns, nullptr, 0, nullptr,
         columns, 1},
    };
    const DialogTemplate t = {900, "Fits", 220, 130, StyleCloseBox, fields, 12};
    UiDialog *dialog = UiBuildDialog(t, nullptr);
    auto *combo = static_cast<QComboBox *>(dialog->fields.at(6).widget);
    combo->addItems({"Short", QString(longText)});
    dialog->fields.at(7).widget->hide();
    dialog->widget->show();
    WDialogSelect(t.id);
    WGridRows(12, 2);
    WGridPutCellString(12, 1, 1, "Short");
    WGridPutCellString(12, 1, 2, longText);
    QApplication::processEvents();
    const std::vector<std::string> cut = UiCutTexts(dialog->widget);
    UiDestroyDialog(t.id);
    const std::string all = Lines(cut);
    for (int field : {1, 3, 4, 5, 6, 9, 12})
        EXPECT_NE(all.find("field " + std::to_string(field) + " \""), std::string::npos)
            << field << "\n"
            << all;
    EXPECT_NE(all.find("field 10 lies partly outside its window"), std::string::npos) << all;
    EXPECT_EQ(cut.size(), 8u) << all;
    EXPECT_NE(all.find("dialog 900 field 6 \"" + std::string(longText) + "\""), std::string::npos);
}

// A window shrinks only as far as its fields allow: a stretching drawing to half its size, a
// field that follows the right edge no further than the fields before it, the others keeping
// the outer margin. A size the program sets anew leaves out the fields it puts beyond the edge.
TEST_F(DialogFits, WindowsShrinkNoFurtherThanTheirFieldsShowWhole) {
    const FieldTemplate fields[] = {
        {1, KindButton, 4, 4, 60, 14, "Left"},
        {2, KindGraphics, 70, 4, 200, 100, nullptr, nullptr, 0, 0, OptStretch},
        {3, KindButton, 276, 4, 40, 14, "Right", nullptr, 0, 0, OptAnchorRight},
        {4, KindButton, 4, 110, 60, 14, "Below"},
        {5, KindButton, 330, 110, 60, 14, "Beyond"},
    };
    const DialogTemplate t = {901, "Shrink", 320, 130, StyleCloseBox, fields, 5};
    UiDialog *dialog = UiBuildDialog(t, nullptr);
    QWidget *window = dialog->widget;
    // Laid out at 320 units the last button lies beyond the edge, as a collapsed table does.
    const QSize designed(UiUnitsX(320), UiUnitsY(130));
    WDialogSelect(t.id);
    WDialogSizePos(320, 130, -1, -1);
    window->show();
    window->resize(10, 10);
    QApplication::processEvents();
    const int drawing = UiUnitsX(200);
    EXPECT_EQ(window->size(), QSize(designed.width() - (drawing - drawing / 2), designed.height()));
    EXPECT_TRUE(UiCutTexts(window).empty()) << Lines(UiCutTexts(window));
    // Shown, the button holds the window open.
    WDialogSizePos(420, 130, -1, -1);
    window->resize(10, 10);
    QApplication::processEvents();
    EXPECT_GE(window->width(), UiUnitsX(330) + UiUnitsX(60));
    EXPECT_TRUE(UiCutTexts(window).empty()) << Lines(UiCutTexts(window));
    UiDestroyDialog(t.id);
}

// Every dialog shrinks to fit a screen of 1024 x 640, a page with it; the windows around the
// pages, with their menu bars and toolbars, are checked by the scenarios.
TEST_F(DialogFits, EveryDialogShrinksWithin1024By640) {
    std::string large;
    for (const DialogTemplate *t : DialogTemplates()) {
        UiDialog *dialog = UiBuildDialog(*t, nullptr);
        const QSize designed(UiUnitsX(t->w), UiUnitsY(t->h));
        const QSize least = UiMinimumSize(*dialog, designed);
        UiDestroyDialog(t->id);
        if (least.width() > 1024 || least.height() > 640)
            large += "dialog " + std::to_string(t->id) + ": " + std::to_string(least.width()) +
                     " x " + std::to_string(least.height()) + "\n";
    }
    QApplication::processEvents();
    EXPECT_TRUE(large.empty()) << large;
}
