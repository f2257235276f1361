// Every window, table and dialog that a command of the menus and toolbars opens, opened and
// closed through the real loop again and again: what closes is freed, not only hidden.
#include "../support/storefixturerecord.h"
#include "../support/windowwalk.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "app/velmo.h"
#include "data/variables.h"
#include "ui/commondialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Counts {
    qsizetype widgets = 0, windows = 0;
};

} // namespace

TEST(WindowCycles, EveryWindowOpenedAndClosedFiftyTimesLeavesNoWidgetBehind) {
    CommonDialogsScripted(true);
    WindowWalk walk;
    walk.cycles = 50;
    std::vector<Counts> afterCycle;
    walk.cycleDone = [&](int) {
        afterCycle.push_back(
            {QApplication::allWidgets().size(), QApplication::topLevelWidgets().size()});
    };
    bool started = false;
    UiSetIdleHook([&] {
        if (!started) {
            LOADMAINGUI();
            StoreFixtureRecord(1);
            CPTFILENUM = 1;
            PUTRECORDLIST(1);
            started = true;
        } else if (!walk.Step()) {
            QUITFLAG = -1;
        }
        EventPost(MsgWake, KitMessage());
    });
    VELMO();
    UiSetIdleHook(nullptr);
    // Tool windows, their tables and option dialogs, the plots, the editor, import and About.
    EXPECT_GE(walk.opening.size(), 15u);
    EXPECT_TRUE(walk.unclosed.empty());
    ASSERT_EQ(afterCycle.size(), 51u);
    // The search opened each window once already, so that what the toolkit keeps for good
    // (styles, fonts) is built, and the first cycle frees what the search's other commands left
    // with a window that it opens anew (a notice it owns): fifty cycles later the counts are
    // the same.
    EXPECT_EQ(afterCycle.back().widgets, afterCycle[1].widgets);
    EXPECT_EQ(afterCycle.back().windows, afterCycle[1].windows);
}
