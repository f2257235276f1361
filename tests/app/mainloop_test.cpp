// The main program's loop, driven through its idle hook as the user would drive it.
#include "app/loadmaingui.h"
#include "app/newproject.h"
#include "app/velmo.h"
#include "data/variables.h"
#include "plots/printgraphicsfield.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/window.h"
#include "wickdrain/loadwickdraindesigntool.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

void Post(int kind, int source) {
    KitMessage message;
    message.SourceId = source;
    EventPost(kind, message);
}

// Runs the real loop; each step runs when the loop has nothing left to do, then the
// program is told to quit.
void RunLoop(std::vector<std::function<void()>> steps) {
    size_t next = 0;
    UiSetIdleHook([&] {
        if (next < steps.size()) {
            steps[next++]();
            Post(MsgWake, 0);
            return;
        }
        Post(MsgCommand, 0);
        QUITFLAG = -1;
    });
    VELMO();
    UiSetIdleHook(nullptr);
}

} // namespace

TEST(MainLoop, EveryToolWindowClosesOnItsCloseBoxAndPanesDoNot) {
    CommonDialogsScripted(true);
    std::vector<int> tools;
    RunLoop({
        [] { LOADMAINGUI(); },
        [&] {
            for (int i = 0; i < 3; ++i)
                tools.push_back(WindowOpenChild("Tool", 0, 0, 0));
        },
        [&] {
            Post(MsgWindowClose, tools[2]);
            Post(MsgWindowClose, 3);
        },
        [&] {
            EXPECT_EQ(tools, (std::vector<int>{7, 8, 9}));
            EXPECT_TRUE(WindowGetTitle(9).empty());
            EXPECT_EQ(WindowGetTitle(7), "Tool");
            EXPECT_EQ(WindowGetTitle(3), "Project");
            Post(MsgWindowClose, 7);
            Post(MsgWindowClose, 8);
        },
        [] {
            EXPECT_TRUE(WindowGetTitle(7).empty());
            EXPECT_TRUE(WindowGetTitle(8).empty());
        },
    });
}

// The wick drain tool needs no record, so it may open before the panes and take window 1.
TEST(MainLoop, AToolWindowOpenedBeforeTheLayoutClosesOnItsCloseBox) {
    CommonDialogsScripted(true);
    int tool = -1;
    RunLoop({
        [&] {
            NEWPROJECT();
            LOADWICKDRAINDESIGNTOOL();
            tool = WindowCurrent();
        },
        [&] {
            EXPECT_EQ(tool, 1);
            EXPECT_EQ(WindowGetTitle(1), "Wick Drain Design Tool");
            Post(MsgWindowClose, tool);
        },
        [] { EXPECT_TRUE(WindowGetTitle(1).empty()); },
    });
}

TEST(MainLoop, MainWindowCloseBoxEndsTheProgram) {
    CommonDialogsScripted(true);
    bool after = false;
    RunLoop({[] { Post(MsgWindowClose, 0); }, [&] { after = true; }});
    EXPECT_FALSE(after);
    EXPECT_FALSE(KitRunning());
}

TEST(MainLoop, PrintOfAFieldFollowsTheSetUpAnswer) {
    CommonDialogsScripted(true);
    RunLoop({
        [] { LOADMAINGUI(); },
        [] {
            WDialogSelect(IDD_MAINPLOT);
            IGrSelect(GraphicsDialogField, IDF_MAINPLOT);
            GraphicsText(0.5, 0.5, "TERVOX");
            PRINTGRAPHICSFIELD(IDD_MAINPLOT, IDF_MAINPLOT, "Pile Settlement Curve Plot");
        },
    });
    EXPECT_GT(std::filesystem::file_size("print.pdf"), 0u);
}

// A mouse-up on the main plot opens its pop-up only for the right button, at the click's
// screen position, and picks the clicked column even when the menu is dismissed.
TEST(MainLoop, RightClickOnTheMainPlotShowsItsMenuAtTheClickAndPicksTheColumn) {
    CommonDialogsScripted(true);
    KitMessage click;
    click.SourceId = IDD_MAINPLOT;
    click.FieldId = IDF_MAINPLOT;
    click.Y = 20;
    QPoint corner;
    RunLoop({
        [] { LOADMAINGUI(); },
        [&] {
            WDialogSelect(IDD_MAINPLOT);
            click.X = DialogFieldInfo(IDF_MAINPLOT, InfoFieldWidth) / 10;
            corner = QPoint(DialogInfo(InfoDialogScreenX), DialogInfo(InfoDialogScreenY));
            FIGID = 4;
            click.Value1 = MouseLeft;
            EventPost(MsgMouseUp, click);
        },
        [&] {
            EXPECT_EQ(FIGID, 4);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            click.Value1 = MouseRight;
            EventPost(MsgMouseUp, click);
        },
        [&] {
            EXPECT_EQ(FIGID, 1);
            QWidget *menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->pos(), corner + QPoint(click.X, click.Y));
            menu->close();
        },
    });
}
