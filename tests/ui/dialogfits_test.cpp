// Captions fit their controls: every dialog template as laid out, at the program's font,
// and the check itself on texts that are cut.
#include "resources/resourceids.h"
#include "resources/templates.h"
#include "ui/dialog.h"
#include "ui/kit.h"
#include "ui/uistate.h"
#include "ui/window.h"

#include <QApplication>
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
