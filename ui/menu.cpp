// Menu bars, pop-up menus and toolbars built from their templates.
#include "ui/menu.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/uistate.h"
#include "ui/window.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolBar>

namespace {

// Actions by window and command id, for the state calls.
std::map<int, std::multimap<int, QAction *>> actions;
// Toolbar icons by their picture, drawn once for the run: a new icon at every opening of a
// window would leave new pixmaps in Qt's cache each time.
std::map<const char *, QIcon> icons;

// Each action posts MsgCommand with SourceId set to the window and Value1 set to the command. It
// is also filed under its window so that the state calls can reach it later.
QAction *Item(const MenuItem &item, int window, QObject *owner) {
    auto *action = new QAction(QString::fromUtf8(item.caption), owner);
    int command = item.command;
    QObject::connect(action, &QAction::triggered, action, [window, command] {
        KitMessage message;
        message.SourceId = window;
        message.Value1 = command;
        UiPost(MsgCommand, message);
    });
    // One command can have several actions, such as a menu item and a toolbar button, so the map
    // is a multimap and the setters change all of them.
    actions[window].emplace(command, action);
    // When the action is destroyed, only its own entry is erased. Other actions with the same
    // command keep theirs.
    QObject::connect(action, &QObject::destroyed, [window, command, action] {
        auto &map = actions[window];
        for (auto it = map.find(command); it != map.end() && it->first == command; ++it)
            if (it->second == action) {
                map.erase(it);
                return;
            }
    });
    return action;
}

// Fills a menu from items[from] on, while they are deeper than depth; returns the next index.
int Fill(QWidget *menu, const MenuTemplate &t, int from, int depth, int window) {
    // The loop ends at the first item no deeper than depth. For example, with depths 0 File, 1
    // Open, 1 Save, 0 Edit and depth -1, File's submenu is filled from index 1, takes indexes 1
    // and 2, and returns 3, and the loop goes on with Edit.
    int i = from;
    while (i < t.count && t.items[i].depth > depth) {
        const MenuItem &item = t.items[i];
        // A null caption marks a separator.
        if (!item.caption) {
            static_cast<QMenu *>(menu)->addSeparator();
            ++i;
            continue;
        }
        // An item becomes a submenu heading only when it has no command and the next item is
        // deeper. A command-less item with nothing deeper under it becomes a plain action.
        bool heading = item.command == 0 && i + 1 < t.count && t.items[i + 1].depth > item.depth;
        if (!heading) {
            menu->addAction(Item(item, window, menu));
            ++i;
            continue;
        }
        auto *sub = new QMenu(QString::fromUtf8(item.caption), menu);
        i = Fill(sub, t, i + 1, item.depth, window);
        // Menu bars and menus each have their own addMenu, so the parent's real type decides which
        // one is called.
        if (auto *bar = dynamic_cast<QMenuBar *>(menu))
            bar->addMenu(sub);
        else
            static_cast<QMenu *>(menu)->addMenu(sub);
    }
    return i;
}

// Icons are cached by the pointer, not by the text. Each picture is rendered at 16 and 32 pixels
// so the icon has both sizes.
QIcon Icon(const char *svg) {
    auto known = icons.find(svg);
    if (known != icons.end()) return known->second;
    QSvgRenderer renderer{QByteArray(svg)};
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        icon.addPixmap(pixmap);
    }
    icons.emplace(svg, icon);
    return icon;
}

} // namespace

// Empties the icon cache so no cached icon outlives the application.
void UiForgetIcons() {
    icons.clear();
}

QWidget *UiCreateMenuBar(int menuId, int window, QWidget *parent) {
    auto *bar = new QMenuBar(parent);
    // A depth of -1 makes every depth-0 item a top-level entry. An unknown id gives an empty bar.
    if (const MenuTemplate *t = FindMenuTemplate(menuId)) Fill(bar, *t, 0, -1, window);
    return bar;
}

QWidget *UiCreateToolbar(int toolbarId, int window, QWidget *parent) {
    auto *bar = new QToolBar(parent);
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    const ToolbarTemplate *t = FindToolbarTemplate(toolbarId);
    // A missing template leaves the toolbar empty.
    for (int i = 0; t && i < t->count; ++i) {
        const ToolbarButton &b = t->buttons[i];
        if (!b.command) {
            bar->addSeparator();
            continue;
        }
        // Item reads only the caption and the command, so the depth of 1 plays no part here. The
        // tooltip also serves as the action's text.
        MenuItem item{1, b.tooltip, b.command};
        QAction *action = Item(item, window, bar);
        action->setToolTip(QString::fromUtf8(b.tooltip));
        if (b.icon) action->setIcon(Icon(b.icon));
        bar->addAction(action);
    }
    return bar;
}

QPixmap UiBitmap(int bitmapId, QSize size) {
    const BitmapTemplate *t = FindBitmapTemplate(bitmapId);
    // An empty size falls back to 64 by 64. An unknown id returns the transparent pixmap with
    // nothing drawn on it.
    QPixmap pixmap(size.isEmpty() ? QSize(64, 64) : size);
    pixmap.fill(Qt::transparent);
    if (!t) return pixmap;
    QSvgRenderer renderer{QByteArray(t->svg)};
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

void WMenu(int menuId) {
    QMainWindow *frame = UiFrameOf(WindowCurrent());
    if (!frame) return;
    // Deleting the old bar destroys its actions, and their destroyed handlers remove them from
    // actions.
    if (QWidget *old = frame->menuWidget()) {
        frame->setMenuWidget(nullptr);
        delete old;
    }
    if (menuId)
        frame->setMenuBar(static_cast<QMenuBar *>(UiCreateMenuBar(menuId, WindowCurrent(), frame)));
}

// A MenuGreyed value of 0 disables the action. MenuChecked first makes the action checkable, so
// checking works on any action.
void WMenuSetState(int command, int kind, int value) {
    auto &map = actions[WindowCurrent()];
    for (auto it = map.find(command); it != map.end() && it->first == command; ++it) {
        if (kind == MenuGreyed) {
            it->second->setEnabled(value != 0);
        } else if (kind == MenuChecked) {
            it->second->setCheckable(true);
            it->second->setChecked(value != 0);
        }
    }
}

void WMenuSetString(int command, const std::string &text) {
    auto &map = actions[WindowCurrent()];
    for (auto it = map.find(command); it != map.end() && it->first == command; ++it)
        it->second->setText(QString::fromStdString(text));
}

// Reads only the first action filed under the command. An unknown command reads as false.
bool WMenuGetState(int command, int kind) {
    auto &map = actions[WindowCurrent()];
    auto it = map.find(command);
    if (it == map.end()) return false;
    return kind == MenuGreyed ? it->second->isEnabled() : it->second->isChecked();
}

std::string WMenuGetString(int command) {
    auto &map = actions[WindowCurrent()];
    auto it = map.find(command);
    return it == map.end() ? std::string() : it->second->text().toStdString();
}

void WMenuFloating(int menuId, int x, int y) {
    const MenuTemplate *t = FindMenuTemplate(menuId);
    if (!t) return;
    auto *menu = new QMenu(UiMainWindow());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A pop-up template holds one heading; its items form the menu.
    Fill(menu, *t, 1, 0, WindowCurrent());
    menu->popup(QPoint(x, y));
}
