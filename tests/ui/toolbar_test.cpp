// Toolbars built from their templates.
#include "resources/resourceids.h"
#include "ui/kit.h"
#include "ui/uistate.h"

#include <QAction>
#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each opening of a tool window builds its toolbar again; new icons each time would leave
// new pixmaps in Qt's cache at every opening.
TEST(Toolbar, IconsAreDrawnOnceAndSharedByEveryOpening) {
    KitInit();
    for (int id : {IDTB_PILETOOL, IDTB_CYCLICTOOL}) {
        std::unique_ptr<QWidget> first(UiCreateToolbar(id, 7, nullptr));
        std::unique_ptr<QWidget> again(UiCreateToolbar(id, 7, nullptr));
        const QList<QAction *> a = first->actions(), b = again->actions();
        ASSERT_EQ(a.size(), b.size());
        int icons = 0;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i]->icon().isNull()) continue;
            ++icons;
            EXPECT_EQ(a[i]->icon().cacheKey(), b[i]->icon().cacheKey()) << id << " " << i;
        }
        EXPECT_GT(icons, 0) << id;
    }
}

} // namespace
