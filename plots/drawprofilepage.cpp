/*
 * Draws one five-panel profile page. It may rename the tool window, builds vertical coordinates,
 * clears the field, loads the drill-out depth if the page has one and sets the ranges. Each
 * panel's series then comes from the page's series function, is clipped by the page's clip
 * function and is drawn.
 */
#include "plots/drawprofilepage.h"
#include "data/variables.h"
#include "plotdata/calculateprofileranges.h"
#include "plotdata/snapprofileranges.h"
#include "plots/depthonaxis.h"
#include "plots/drawprofilepanel.h"
#include "plots/nametoolwindow.h"
#include "plots/selectedrecord.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

#include <algorithm>
#include <vector>

namespace {

// Any mode other than these two leaves the stored ranges as they are.
void SetRanges(const ProfilePage &page, ProfileRange range) {
    if (range == ProfileRange::Automatic) CALCULATEPROFILERANGES(page.ranges, page.plotIds);
    if (range == ProfileRange::Snapped) SNAPPROFILERANGES(page.ranges, page.plotIds);
}

} // namespace

void DRAWPROFILEPAGE(const ProfilePage &PAGE, ProfileRange RANGE) {
    if (PAGE.toolTitle) NAMETOOLWINDOW(PAGE.dialog, PAGE.toolTitle);
    const int n = std::clamp(CPTLINE, 0, MAXPOINTS);
    std::vector<float> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    // A PLOTINLEVEL of 1 selects level plots; any other value plots depth.
    const bool levels = PLOTINLEVEL == 1;
    for (int i = 1; i <= n; ++i)
        y[size_t(i - 1)] = DEPTHONAXIS(static_cast<float>(CPTDEPTH(i)), levels);
    // The selected record is read before the page's dialog is selected, and only for pages that
    // draw a drill-out.
    const int record = PAGE.drillOut ? SELECTEDRECORD() : 0;
    WDialogSelect(PAGE.dialog);
    IGrSelect(GraphicsDialogField, PAGE.field);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    // Pages without a drill-out keep whatever DRILLOUTDEPTH already holds, and they still draw
    // when no record is selected.
    if (PAGE.drillOut) {
        // Without a selected record there is no drill-out depth to draw with.
        if (record < 1 || record > CPTFILENUM) return;
        DRILLOUTDEPTH = DRILLOUTDEPTHALL(record);
    }
    // Ranges are settled before the clip, which reads them.
    SetRanges(PAGE, RANGE);
    for (int s = 1; s <= 5; ++s) {
        const int id = PAGE.plotIds(s);
        // Overwrites x for each panel, so one buffer serves all five.
        PAGE.ranges.series(x, n, id);
        PAGE.clip(x, PAGE.ranges.xmin(s), PAGE.ranges.xmax(s), id);
        DRAWPROFILEPANEL(PAGE, x.data(), y.data(), n, id, s);
    }
}
