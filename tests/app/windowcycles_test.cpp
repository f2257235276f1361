// Every window, table and dialog that a command of the menus and toolbars opens, opened and
// closed through the real loop again and again: what closes is freed, not only hidden.
#include "../support/storefixturerecord.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "app/velmo.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "resources/templates.h"
#include "ui/commondialog.h"
#include "ui/internal.h"
#include "ui/kit.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

// Commands that end the run, replace or shrink the record store, or start another program.
const std::set<int> leaveAlone = {IDC_EXIT,    IDC_STARTEXIT,  IDC_NEW,     IDC_TBNEW,
                                  IDC_OPEN,    IDC_STARTOPEN,  IDC_TBOPEN,  IDC_RECENT1,
                                  IDC_RECENT2, IDC_RECENT3,    IDC_RECENT4, IDC_REMOVECPT,
                                  IDC_MANUAL,  IDC_TBDELETECPT};

// Every command of every menu and toolbar template, once, in template order.
std::vector<int> TemplateCommands() {
    std::vector<int> commands;
    auto add = [&](int command) {
        if (command && !leaveAlone.count(command) &&
            std::find(commands.begin(), commands.end(), command) == commands.end())
            commands.push_back(command);
    };
    for (int id = IDM_WORKING; id < IDTB_PROJECT; ++id)
        if (const MenuTemplate *t = FindMenuTemplate(id))
            for (int i = 0; i < t->count; ++i)
                add(t->items[i].command);
    for (int id = IDTB_PROJECT; id < IDTB_PROJECT + 100; ++id)
        if (const ToolbarTemplate *t = FindToolbarTemplate(id))
            for (int i = 0; i < t->count; ++i)
                add(t->buttons[i].command);
    return commands;
}

std::vector<QWidget *> ShownWindows() {
    std::vector<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.push_back(w);
    return shown;
}

void Post(int kind, int value) {
    KitMessage message;
    message.Value1 = value;
    EventPost(kind, message);
}

// The real loop; each step runs when the loop has nothing left to do.
void RunLoop(const std::function<bool()> &step) {
    UiSetIdleHook([&] {
        if (step()) {
            Post(MsgWake, 0);
            return;
        }
        QUITFLAG = -1;
        Post(MsgWake, 0);
    });
    VELMO();
    UiSetIdleHook(nullptr);
}

// The dialogs of the templates that the windows show.
std::set<int> Pages(const std::vector<QWidget *> &windows) {
    std::set<int> pages;
    for (int id = 100; id < 1000; ++id) {
        QWidget *page = FindDialogTemplate(id) ? UiDialogWidget(id) : nullptr;
        if (page && std::find(windows.begin(), windows.end(), page->window()) != windows.end())
            pages.insert(id);
    }
    return pages;
}

struct Counts {
    size_t widgets = 0, windows = 0;
    bool operator==(const Counts &) const = default;
};

Counts Live() {
    return {size_t(QApplication::allWidgets().size()),
            size_t(QApplication::topLevelWidgets().size())};
}

} // namespace

TEST(WindowCycles, EveryWindowOpenedAndClosedFiftyTimesLeavesNoWidgetBehind) {
    CommonDialogsScripted(true);
    const std::vector<int> commands = TemplateCommands();
    std::vector<int> opening;      // commands that opened a window that its close box closed
    std::set<std::set<int>> shown; // the pages of those windows: one command for each
    std::vector<QWidget *> before, opened;
    std::set<int> pages;
    std::vector<Counts> afterCycle;
    size_t at = 0;
    int cycle = -1; // -1: finding which commands open windows
    enum { Start, Open, Close, Check } phase = Start;
    RunLoop([&] {
        switch (phase) {
        case Start:
            LOADMAINGUI();
            StoreFixtureRecord(1);
            CPTFILENUM = 1;
            PUTRECORDLIST(1);
            phase = Open;
            return true;
        case Open: {
            const std::vector<int> &list = cycle < 0 ? commands : opening;
            if (at == list.size()) {
                afterCycle.push_back(Live());
                at = 0;
                if (++cycle == 50) return false;
                return true;
            }
            before = ShownWindows();
            Post(MsgCommand, list[at]);
            phase = Close;
            return true;
        }
        case Close:
            opened.clear();
            for (QWidget *w : ShownWindows())
                if (std::find(before.begin(), before.end(), w) == before.end()) opened.push_back(w);
            pages = Pages(opened);
            for (QWidget *w : opened)
                w->close();
            phase = Check;
            return true;
        case Check: {
            const bool closed = ShownWindows().size() == before.size();
            if (cycle < 0 && closed && !opened.empty() && shown.insert(pages).second)
                opening.push_back(commands[at]);
            if (cycle >= 0) {
                EXPECT_TRUE(closed) << "command " << opening[at];
            }
            ++at;
            phase = Open;
            return true;
        }
        }
        return false;
    });
    // Tool windows, their tables and option dialogs, the plots, the editor, import and About.
    EXPECT_GE(opening.size(), 15u);
    ASSERT_EQ(afterCycle.size(), 51u);
    // The search for the windows opened each of them once already, so that what the toolkit
    // keeps for good (styles, fonts) is built: fifty cycles later the counts are the same.
    EXPECT_EQ(afterCycle.back().widgets, afterCycle.front().widgets);
    EXPECT_EQ(afterCycle.back().windows, afterCycle.front().windows);
}
