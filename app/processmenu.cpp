#include "app/processmenu.h"
#include "app/newproject.h"
#include "app/velmo.h"
#include "resources/resourceids.h"

namespace {

using Action = void (*)(int &quitFlag);

void Exit(int &quitFlag) {
    quitFlag = -1;
}
void New(int &) {
    NEWPROJECT();
}
void About(int &) {
    ABOUT();
}

constexpr int SLOTS = IDC_LAST - IDC_FIRST + 1;

struct Table {
    Action slot[SLOTS] = {};
    constexpr void Set(int command, Action action) { slot[command - IDC_FIRST] = action; }
};

constexpr Table MakeTable() {
    Table t;
    t.Set(IDC_EXIT, Exit);
    t.Set(IDC_STARTEXIT, Exit);
    t.Set(IDC_NEW, New);
    t.Set(IDC_TBNEW, New);
    t.Set(IDC_ABOUT, About);
    t.Set(IDC_STARTABOUT, About);
    t.Set(IDC_TBHELP, About);
    return t;
}

constexpr Table table = MakeTable();

} // namespace

void PROCESSMENU(int command, int &quitFlag) {
    if (command < IDC_FIRST || command > IDC_LAST) return;
    if (Action action = table.slot[command - IDC_FIRST]) action(quitFlag);
}
