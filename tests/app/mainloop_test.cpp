// The main program's loop, driven through its idle hook as the user would drive it.
#include "../support/storefixturerecord.h"
#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/loadmaingui.h"
#include "app/newproject.h"
#include "app/openmycptfile.h"
#include "app/putrecenttervoxfilestoregistry.h"
#include "app/savemycptinputbinaryfile.h"
#include "app/velmo.h"
#include "data/setdefaultrecordsettings.h"
#include "data/variables.h"
#include "plots/printgraphicsfield.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/system.h"
#include "ui/window.h"
#include "wickdrain/loadwickdraindesigntool.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Queues an event whose only field set here is SourceId; every other field keeps KitMessage's
// defaults.
void Post(int kind, int source) {
    KitMessage message;
    message.SourceId = source;
    EventPost(kind, message);
}

// Runs the real loop; each step runs when the loop has nothing left to do, then the
// program is told to quit.
void RunLoop(std::vector<std::function<void()>> steps) {
    size_t next = 0;
    // The hook captures next and steps by reference; this holds only because VELMO returns before
    // RunLoop does, and the hook is cleared straight after.
    UiSetIdleHook([&] {
        if (next < steps.size()) {
            steps[next++]();
            // Posting a wake event after each step gives the loop work, so the hook is reached
            // again only after the events the step queued have been handled.
            Post(MsgWake, 0);
            return;
        }
        // Once the steps run out, QUITFLAG = -1 ends VELMO, and the queued command gives the loop
        // an event on which to notice it.
        Post(MsgCommand, 0);
        QUITFLAG = -1;
    });
    VELMO();
    // Clearing the hook keeps a later test's loop from calling a lambda whose captured locals are
    // gone.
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
            // Both closes are queued in one step, and their effect is checked only in the next
            // step, after the loop has handled them.
            Post(MsgWindowClose, tools[2]);
            Post(MsgWindowClose, 3);
        },
        [&] {
            // The layout from LOADMAINGUI holds the ids below 7, so the three tools take 7, 8 and
            // 9, and pane 3 must keep its title after its close event.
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
            // With no layout loaded, the tool opened after NEWPROJECT takes id 1.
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
    // The close of window 0 ends the loop before the second step can run, so after stays false.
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
    // file_size throws if print.pdf was never written, so a missing file fails the test as surely
    // as an empty one does.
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
            // X is a tenth of the field's width: at 800 pixels the click lands at (80, 20), which
            // these steps expect to pick column 1.
            click.X = DialogFieldInfo(IDF_MAINPLOT, InfoFieldWidth) / 10;
            corner = QPoint(DialogInfo(InfoDialogScreenX), DialogInfo(InfoDialogScreenY));
            // FIGID is preset to 4, so a left click that changed it would show in the next step.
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
            // The menu is closed without a choice, the dismissed case, with FIGID already set to 1
            // by the click.
            menu->close();
        },
    });
}

namespace {

std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read as raw bytes; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PathName Saved(const std::string &name, int records) {
    PathName path;
    path.set(IOsFullPathname(name));
    // CPTFILENUM must match the count of records filled in, since the save writes that many
    // records.
    CPTFILENUM = records;
    for (int k = 1; k <= records; ++k) {
        StoreFixtureRecord(k);
        SETDEFAULTRECORDSETTINGS(k);
    }
    std::string problem;
    // EXPECT rather than ASSERT: a failed save is reported with its problem text, and the path is
    // still returned.
    EXPECT_TRUE(SAVEMYCPTINPUTBINARYFILE(path, problem)) << problem;
    return path;
}

// Project "mine" of one record is open; "other", of two, is the second recent entry.
void OpenMine() {
    // Saving other first and mine last, then opening mine, leaves mine's single record loaded.
    PathName other = Saved("other.viZIV", 2);
    PathName mine = Saved("mine.viZIV", 1);
    ASSERT_TRUE(OPENMYCPTFILE(mine));
    PROJECTPATH = mine;
    // Putting other in first and mine last makes mine the first recent entry and other the second,
    // which IDC_RECENT2 opens.
    PUTRECENTTERVOXFILESTOREGISTRY(other);
    PUTRECENTTERVOXFILESTOREGISTRY(mine);
    GETRECENTTERVOXFILESFROMREGISTRY();
}

} // namespace

// Every command that drops the record store asks first, only when something Save writes has
// changed; Yes saves and goes on, No goes on, Cancel stays.
TEST(MainLoop, ChangedWorkIsOfferedForSavingBeforeItIsDropped) {
    // The loops cover 5 paths with 4 answers, 20 runs in all, each starting from a fresh mine.
    enum Path { Exit, CloseBox, New, Open, Recent };
    constexpr int Unchanged = -1, Cancel = 0, Yes = 1, No = 2;
    for (Path path : {Exit, CloseBox, New, Open, Recent}) {
        for (int answer : {Unchanged, Yes, No, Cancel}) {
            SCOPED_TRACE(testing::Message() << "path " << path << ", answer " << answer);
            CommonDialogsScripted(true);
            std::string before;
            bool reached = false;
            int records = -1;
            RunLoop({
                [&] {
                    OpenMine();
                    before = Slurp("mine.viZIV");
                    // The message box sets the last message to "none", so it stays "none" only
                    // when no save prompt is shown.
                    WMessageBox(MessageOk, IconNone, 1, "none", "TERVOX");
                    if (answer != Unchanged) {
                        // Changing NKTALL(1) alters data that Save writes, which is what makes the
                        // prompt appear.
                        NKTALL(1) = 20;
                        CommonDialogQueueMessage(answer);
                    }
                    CommonDialogQueueFile("other.viZIV");
                    KitMessage message;
                    message.Value1 = path == Exit   ? IDC_EXIT
                                     : path == New  ? IDC_NEW
                                     : path == Open ? IDC_OPEN
                                                    : IDC_RECENT2;
                    EventPost(path == CloseBox ? MsgWindowClose : MsgCommand, message);
                },
                [&] {
                    reached = true;
                    records = CPTFILENUM;
                },
            });
            // Cancel keeps even Exit and the close box from ending the loop, so the second step is
            // then reached.
            bool quits = path == Exit || path == CloseBox;
            bool goesOn = answer != Cancel;
            EXPECT_EQ(CommonDialogLastMessage(),
                      answer == Unchanged
                          ? "none"
                          : "Save changes to " + IOsFullPathname("mine.viZIV") + "?");
            EXPECT_EQ(Slurp("mine.viZIV") != before, answer == Yes);
            EXPECT_EQ(reached, !(quits && goesOn));
            if (!quits) {
                // A cancel leaves mine's 1 record, New leaves 0, and Open and Recent load other's
                // 2.
                EXPECT_EQ(records, !goesOn ? 1 : path == New ? 0 : 2);
            }
        }
    }
    CommonDialogsScripted(false);
}
