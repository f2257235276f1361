// Every template of the program, looked up by id.
#include "resources/templates.h"

#include <cstddef>

// These objects are defined with external linkage in their own resources files, as the menu and
// toolbar files show. Only their addresses are taken here, and an address is a constant, so the
// tables below do not depend on the order in which files are initialised.
extern const DialogTemplate DIALOG_PROJECTPANEL, DIALOG_RECORDLIST, DIALOG_RESULTSTREE,
    DIALOG_MAINPLOT, DIALOG_GENERALRESULTS, DIALOG_ABOUT, DIALOG_QUICKSTART, DIALOG_COPYING;
extern const DialogTemplate DIALOG_FILETYPE, DIALOG_LOADCPTFILE, DIALOG_RECORDSETTINGS;
extern const DialogTemplate DIALOG_CPTEDIT;
extern const MenuTemplate MENU_WORKING, MENU_POPUPMAINPLOT, MENU_START, MENU_PILETOOL,
    MENU_CYCLICTOOL, MENU_POPUPPILE, MENU_POPUPSINGLE, MENU_POPUPCYCLIC, MENU_POPUPFLOW,
    MENU_FLOWTOOL, MENU_POPUPWICKDRAIN, MENU_POPUPMULTIPLE, MENU_POPUPSBTN;
extern const ToolbarTemplate TOOLBAR_PROJECT, TOOLBAR_PILETOOL, TOOLBAR_CYCLICTOOL;
extern const BitmapTemplate BITMAP_LOGO;
extern const DialogTemplate DIALOG_PLOTLAYOUT, DIALOG_SBTNCHART;
extern const DialogTemplate DIALOG_WICKDRAIN, DIALOG_WICKDRAINTABLE;
extern const DialogTemplate DIALOG_PILETOOL, DIALOG_PILELAYOUT, DIALOG_PILERESULTS,
    DIALOG_PILEOPTION, DIALOG_PSCURVE;
extern const DialogTemplate DIALOG_CYCLICTOOL, DIALOG_FLOWTOOL, DIALOG_CYCLICRESULTS,
    DIALOG_FLOWRESULTS;
extern const DialogTemplate DIALOG_MULTIPLOT;
extern const DialogTemplate DIALOG_SINGLEPLOT, DIALOG_CUSTOMDATA;

namespace {

// 28 dialogs; a lookup scans them in this order and stops at the first matching id.
const DialogTemplate *const dialogs[] = {
    &DIALOG_CPTEDIT,       &DIALOG_PROJECTPANEL,   &DIALOG_RECORDLIST,     &DIALOG_RESULTSTREE,
    &DIALOG_MAINPLOT,      &DIALOG_GENERALRESULTS, &DIALOG_ABOUT,          &DIALOG_QUICKSTART,
    &DIALOG_COPYING,       &DIALOG_FILETYPE,       &DIALOG_LOADCPTFILE,    &DIALOG_RECORDSETTINGS,
    &DIALOG_PLOTLAYOUT,    &DIALOG_WICKDRAIN,      &DIALOG_WICKDRAINTABLE, &DIALOG_SBTNCHART,
    &DIALOG_PILETOOL,      &DIALOG_PILELAYOUT,     &DIALOG_CYCLICTOOL,     &DIALOG_FLOWTOOL,
    &DIALOG_CYCLICRESULTS, &DIALOG_FLOWRESULTS,    &DIALOG_PILERESULTS,    &DIALOG_PILEOPTION,
    &DIALOG_PSCURVE,       &DIALOG_MULTIPLOT,      &DIALOG_SINGLEPLOT,     &DIALOG_CUSTOMDATA,
};
// 13 menus, then 3 toolbars and 1 bitmap in the same form.
const MenuTemplate *const menus[] = {
    &MENU_WORKING,        &MENU_POPUPMAINPLOT, &MENU_START,       &MENU_PILETOOL,  &MENU_CYCLICTOOL,
    &MENU_POPUPPILE,      &MENU_POPUPSINGLE,   &MENU_POPUPCYCLIC, &MENU_POPUPFLOW, &MENU_FLOWTOOL,
    &MENU_POPUPWICKDRAIN, &MENU_POPUPMULTIPLE, &MENU_POPUPSBTN,
};
const ToolbarTemplate *const toolbars[] = {&TOOLBAR_PROJECT, &TOOLBAR_PILETOOL,
                                           &TOOLBAR_CYCLICTOOL};
const BitmapTemplate *const bitmaps[] = {&BITMAP_LOGO};

// Deducing N from the array keeps the loop bound in step with the table. An id that no entry
// carries yields nullptr, which every caller of the Find functions must check, and an id entered
// twice resolves to the earlier entry.
template <typename T, std::size_t N> const T *Find(const T *const (&table)[N], int id) {
    for (const T *t : table)
        if (t->id == id) return t;
    return nullptr;
}

} // namespace

const DialogTemplate *FindDialogTemplate(int id) {
    return Find(dialogs, id);
}
// The span views the static array, so it stays valid for the whole run and lists the same 28
// pointers in the same order.
std::span<const DialogTemplate *const> DialogTemplates() {
    return dialogs;
}
const MenuTemplate *FindMenuTemplate(int id) {
    return Find(menus, id);
}
const ToolbarTemplate *FindToolbarTemplate(int id) {
    return Find(toolbars, id);
}
const BitmapTemplate *FindBitmapTemplate(int id) {
    return Find(bitmaps, id);
}
