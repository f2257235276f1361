#pragma once
// Opens and closes, through the running main loop, every window, table and dialog that a
// command of the menu and toolbar templates opens: first every command once, to find the
// ones that open something (one command per set of pages shown), then those in cycles.
// Call Step from the loop's idle hook; it returns false when the last cycle has ended.
#include "resources/resourceids.h"
#include "resources/templates.h"
#include "ui/internal.h"
#include "ui/kit.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <utility>
#include <vector>

struct WindowWalk {
    int cycles = 1;
    // Called after the search (cycle 0) and after every cycle.
    std::function<void(int cycle)> cycleDone;
    std::vector<int> opening;  // commands that opened a window that its close box closed
    std::vector<int> unclosed; // commands whose window stayed after its close box, by cycle

    // Walks these commands alone instead of every command of the templates.
    void Only(std::vector<int> list) { commands = std::move(list); }

    bool Step() {
        switch (phase) {
        case Phase::Open:
            return Open();
        case Phase::Close:
            Close();
            return true;
        case Phase::Check:
            Check();
            return true;
        }
        return false;
    }

    static std::vector<QWidget *> ShownWindows() {
        std::vector<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.push_back(w);
        return shown;
    }

  private:
    enum class Phase { Open, Close, Check } phase = Phase::Open;
    std::vector<int> commands = TemplateCommands();
    std::set<std::set<int>> shown; // the pages of the windows that opening opens
    std::vector<QWidget *> before, opened;
    std::set<int> pages;
    std::size_t at = 0;
    int cycle = 0; // 0: the search

    // Commands that end the run, replace or shrink the record store, or start another program.
    static bool LeftAlone(int command) {
        static const std::set<int> commands = {
            IDC_EXIT,      IDC_STARTEXIT, IDC_NEW,     IDC_TBNEW,      IDC_OPEN,
            IDC_STARTOPEN, IDC_TBOPEN,    IDC_RECENT1, IDC_RECENT2,    IDC_RECENT3,
            IDC_RECENT4,   IDC_REMOVECPT, IDC_MANUAL,  IDC_TBDELETECPT};
        return commands.count(command) > 0;
    }

    static std::vector<int> TemplateCommands() {
        std::vector<int> commands;
        auto add = [&](int command) {
            if (command && !LeftAlone(command) &&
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

    // The dialogs of the templates that the windows show.
    static std::set<int> Pages(const std::vector<QWidget *> &windows) {
        std::set<int> found;
        for (int id = 100; id < 1000; ++id) {
            QWidget *page = FindDialogTemplate(id) ? UiDialogWidget(id) : nullptr;
            if (page && std::find(windows.begin(), windows.end(), page->window()) != windows.end())
                found.insert(id);
        }
        return found;
    }

    const std::vector<int> &List() const { return cycle == 0 ? commands : opening; }

    bool Open() {
        if (at == List().size()) {
            if (cycleDone) cycleDone(cycle);
            at = 0;
            return ++cycle <= cycles;
        }
        before = ShownWindows();
        KitMessage message;
        message.Value1 = List()[at];
        EventPost(MsgCommand, message);
        phase = Phase::Close;
        return true;
    }

    void Close() {
        opened.clear();
        for (QWidget *w : ShownWindows())
            if (std::find(before.begin(), before.end(), w) == before.end()) opened.push_back(w);
        pages = Pages(opened);
        for (QWidget *w : opened)
            w->close();
        phase = Phase::Check;
    }

    void Check() {
        const bool closed = ShownWindows().size() == before.size();
        if (cycle == 0 && closed && !opened.empty() && shown.insert(pages).second)
            opening.push_back(commands[at]);
        if (cycle > 0 && !closed) unclosed.push_back(opening[at]);
        ++at;
        phase = Phase::Open;
    }
};
