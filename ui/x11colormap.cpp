// Windows on an X server share the screen's default colormap.
//
// Qt gives every window a colormap of its own, even for the default visual. Screen readers
// that honour per-window colormaps (xwd, remote desktops) then compose the screen window
// by window, and a window that overlaps another, such as a dialog over the main window,
// comes out black. A window of the default visual needs no colormap of its own.
#include "ui/internal.h"

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

void ShareColormap(xcb_connection_t *connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    if (!attributes) return;
    xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it)) {
        if (it.data->root_visual != visual) continue;
        xcb_change_window_attributes(connection, window, XCB_CW_COLORMAP,
                                     &it.data->default_colormap);
        return;
    }
}

class ColormapFilter : public QObject {
  public:
    ColormapFilter(xcb_connection_t *x, QObject *parent) : QObject(parent), connection(x) {}
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() != QEvent::PlatformSurface) return false;
        auto *surface = static_cast<QPlatformSurfaceEvent *>(event);
        auto *window = qobject_cast<QWindow *>(object);
        if (window && surface->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            ShareColormap(connection, xcb_window_t(window->winId()));
        return false;
    }

  private:
    xcb_connection_t *connection;
};

} // namespace

void UiShareScreenColormap() {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers as X11 without a connection.
    if (x11 && x11->connection())
        qApp->installEventFilter(new ColormapFilter(x11->connection(), qApp));
}
