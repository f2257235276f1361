/*
 * Splits the main window once into four panes, fills the results tree with one item per caption
 * under a root, then sets the working menu and recent files.
 */
#include "app/loadmaingui.h"
#include "app/resultscaptions.h"
#include "app/showrecentfiles.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/menu.h"
#include "ui/window.h"

namespace {

void DivideMainWindow() {
    int left = 0, right = 0, top = 0, bottom = 0;
    // The left column takes 2250 of the 9999 width units, and the right column takes the remaining
    // 7749.
    WindowSplit(SplitSideBySide, 2250, 9999 - 2250, 0, 0, 0, "", "", left, right);
    WindowMakeCurrent(left);
    WindowSplit(SplitTopBottom, 1024, 1024, IDD_PROJECTPANEL, IDD_RESULTSTREE, IDTB_PROJECT,
                "Project", "Sub Window 2", top, bottom);
    WindowMakeCurrent(right);
    WindowSplit(SplitTopBottom, 1024, 1024, IDD_MAINPLOT, IDD_GENERALRESULTS, 0, "Project",
                "Sub Window 2", top, bottom);
}

void FillResultsTree() {
    WDialogSelect(IDD_RESULTSTREE);
    WDialogTreeClear(IDF_RESULTSTREE);
    WDialogTreeInsert(IDF_RESULTSTREE, 0, IDT_TREEROOT, "CPT Results");
    // Item IDs run up from IDT_TREEROOT + 1 and captions are indexed from 0, so code 1 takes the
    // first caption.
    for (int code = 1; code <= TREEITEMCOUNT; ++code)
        WDialogTreeInsert(IDF_RESULTSTREE, IDT_TREEROOT, IDT_TREEROOT + code,
                          RESULTSCAPTIONS()[size_t(code - 1)]);
    WDialogTreeExpand(IDF_RESULTSTREE, IDT_TREEROOT);
}

} // namespace

void LOADMAINGUI() {
    WindowMakeCurrent(0);
    // Dividing only an undivided window keeps repeated calls from splitting the panes again.
    if (WInfoWindow(InfoWindowDivided) == 0) DivideMainWindow();
    FillResultsTree();
    // DivideMainWindow leaves the right pane current, so the main window is made current again
    // before its menus are set.
    WindowMakeCurrent(0);
    WMenu(0);
    WMenu(IDM_WORKING);
    // The template's items read "empty"; they open the paths held for them.
    SHOWRECENTFILES();
}
