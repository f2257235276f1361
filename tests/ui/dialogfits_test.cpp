// Captions fit their controls: every dialog template as laid out, at the program's font,
// and the check itself on texts that are cut.
#include "resources/resourceids.h"
#include "resources/templates.h"
#include "ui/dialog.h"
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
    };
    const DialogTemplate t = {900, "Fits", 220, 130, StyleCloseBox, fields, 9};
    UiDialog *dialog = UiBuildDialog(t, nullptr);
    auto *combo = static_cast<QComboBox *>(dialog->fields.at(6).widget);
    combo->addItems({"Short", QString(longText)});
    dialog->fields.at(7).widget->hide();
    dialog->widget->show();
    QApplication::processEvents();
    const std::vector<std::string> cut = UiCutTexts(dialog->widget);
    UiDestroyDialog(t.id);
    const std::string all = Lines(cut);
    for (int field : {1, 3, 4, 5, 6, 9})
        EXPECT_NE(all.find("field " + std::to_string(field) + " \""), std::string::npos)
            << field << "\n"
            << all;
    EXPECT_EQ(cut.size(), 6u) << all;
    EXPECT_NE(all.find("dialog 900 field 6 \"" + std::string(longText) + "\""), std::string::npos);
}
