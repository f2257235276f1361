// The main window, its panes and the tool windows.
#include "ui/window.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/uistate.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Frame of the main window (no parent) or of a tool window, a separate top-level window owned by
// the main one; it keeps its window number.
class FrameWindow : public QMainWindow {
  public:
    FrameWindow(int windowNumber, QWidget *parent)
        : QMainWindow(parent, parent ? Qt::Window : Qt::WindowFlags()), number(windowNumber) {}

  protected:
    // The close is refused; MsgWindowClose goes out with the window number instead, and a tool
    // window goes only through WindowCloseChild.
    void closeEvent(QCloseEvent *event) override {
        event->ignore();
        KitMessage message;
        message.SourceId = number;
        UiPost(MsgWindowClose, message);
    }

  private:
    int number;
};

struct Window {
    QWidget *widget = nullptr;    // the window, or the pane's own widget
    FrameWindow *frame = nullptr; // main and tool windows
    int dialog = 0;               // hosted dialog
    // The window a pane was split from; -1 for frames, which no other window's Forget reaches.
    int parent = -1;
    // Set once the window holds a splitter; WInfoWindow reports it.
    bool divided = false;
    std::string title;
};

std::map<int, Window> windows;
// The window that WindowSplit, WindowTitle and WInfoWindow act on.
int current = 0;

// The lowest unused number from 1: with windows 0, 1 and 3 it gives 2. A number counts as taken
// only once its entry is made.
int FreeNumber() {
    int n = 1;
    while (windows.count(n))
        ++n;
    return n;
}

QWidget *Pane(int number, int dialogId, int toolbarId, const std::string &title, int parent,
              QWidget *owner) {
    auto *pane = new QWidget(owner);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Window &w = windows[number];
    w.widget = pane;
    w.dialog = dialogId;
    w.parent = parent;
    w.title = title;
    // The toolbar goes above the dialog, which gets stretch 1 for the rest of the pane.
    if (toolbarId) layout->addWidget(UiCreateToolbar(toolbarId, number, pane));
    UiDialog *dialog = dialogId ? UiBuildDialog(dialogId, pane) : nullptr;
    if (dialog) {
        dialog->widget->setMinimumSize(UiMinimumSize(*dialog, dialog->widget->size()));
        layout->addWidget(dialog->widget, 1);
        dialog->widget->show();
    }
    return pane;
}

// Removes a window and, depth first, every pane split from it, destroying each hosted dialog;
// widgets are left to their Qt parents.
void Forget(int number) {
    auto it = windows.find(number);
    if (it == windows.end()) return;
    if (it->second.dialog) UiDestroyDialog(it->second.dialog);
    windows.erase(it);
    for (auto child = windows.begin(); child != windows.end();) {
        if (child->second.parent != number) {
            ++child;
            continue;
        }
        int n = child->first;
        Forget(n);
        // The recursion erases entries, so the scan restarts from the beginning.
        child = windows.begin();
    }
}

} // namespace

QWidget *UiMainWindow() {
    auto it = windows.find(0);
    return it == windows.end() ? nullptr : it->second.widget;
}

void UiDeleteWindows() {
    // Read before Forget(0) erases its entry. Tool windows have parent -1, out of Forget's reach;
    // clear drops them, and deleting the main window deletes their frames, which are its children.
    QWidget *main = UiMainWindow();
    Forget(0);
    windows.clear();
    current = 0;
    delete main;
}

QMainWindow *UiFrameOf(int number) {
    auto it = windows.find(number);
    return it == windows.end() ? nullptr : it->second.frame;
}

QWidget *UiWindowWidget(int number) {
    auto it = windows.find(number);
    return it == windows.end() ? nullptr : it->second.widget;
}

void WindowOpen(int, int width, int height, int menuId, const std::string &title) {
    windows.clear();
    auto *frame = new FrameWindow(0, nullptr);
    Window &w = windows[0];
    w.widget = frame;
    w.frame = frame;
    w.title = title;
    frame->setWindowTitle(QString::fromStdString(title));
    frame->setCentralWidget(new QWidget(frame));
    frame->resize(width, height);
    current = 0;
    if (menuId) frame->setMenuBar(static_cast<QMenuBar *>(UiCreateMenuBar(menuId, 0, frame)));
    frame->show();
}

void WindowSplit(int direction, int first, int second, int dialog1, int dialog2, int toolbar1,
                 const std::string &title1, const std::string &title2, int &window1, int &window2) {
    auto it = windows.find(current);
    // Nothing happens without a current window or once it is divided.
    if (it == windows.end() || it->second.divided) return;
    QWidget *host = it->second.frame ? it->second.frame->centralWidget() : it->second.widget;
    int extent = direction == SplitSideBySide ? host->width() : host->height();
    auto *splitter =
        new QSplitter(direction == SplitSideBySide ? Qt::Horizontal : Qt::Vertical, host);
    splitter->setChildrenCollapsible(false);
    window1 = FreeNumber();
    // Pane inserts window1 before the second FreeNumber call, so the two panes get different
    // numbers.
    splitter->addWidget(Pane(window1, dialog1, toolbar1, title1, current, splitter));
    window2 = FreeNumber();
    splitter->addWidget(Pane(window2, dialog2, 0, title2, current, splitter));
    int total = std::max(1, first + second);
    // An extent of 600 with first 1 and second 2 gives 200 and 400; when both are 0, the total is
    // clamped to 1 and both sizes are 0.
    splitter->setSizes({extent * first / total, extent * second / total});
    windows[current].divided = true;
    // it survives Pane's insertions, as a std::map insertion invalidates no iterator. A frame's
    // splitter becomes its central widget; a pane's splitter goes below its dialog.
    if (it->second.frame) {
        it->second.frame->setCentralWidget(splitter);
    } else {
        auto *layout = static_cast<QVBoxLayout *>(host->layout());
        layout->addWidget(splitter, 1);
    }
    splitter->show();
}

void WindowRevert() {
    auto it = windows.find(current);
    // Only a divided frame window reverts, not a pane.
    if (it == windows.end() || !it->second.frame || !it->second.divided) return;
    std::vector<int> panes;
    for (auto &[number, w] : windows)
        if (w.parent == current) panes.push_back(number);
    for (int number : panes)
        Forget(number);
    it->second.divided = false;
    it->second.frame->setCentralWidget(new QWidget(it->second.frame));
}

int WindowOpenChild(const std::string &title, int dialogId, int menuId, int toolbarId) {
    int number = FreeNumber();
    // The main window is the frame's Qt parent, but its table entry keeps parent -1.
    auto *frame = new FrameWindow(number, UiMainWindow());
    Window &w = windows[number];
    w.widget = frame;
    w.frame = frame;
    w.dialog = dialogId;
    w.title = title;
    frame->setWindowTitle(QString::fromStdString(title));
    if (menuId) frame->setMenuBar(static_cast<QMenuBar *>(UiCreateMenuBar(menuId, number, frame)));
    if (toolbarId)
        frame->addToolBar(static_cast<QToolBar *>(UiCreateToolbar(toolbarId, number, frame)));
    if (UiDialog *dialog = UiBuildDialog(dialogId, frame)) {
        dialog->widget->setMinimumSize(UiMinimumSize(*dialog, dialog->widget->size()));
        frame->setCentralWidget(dialog->widget);
        frame->resize(dialog->widget->size());
    }
    frame->show();
    current = number;
    return number;
}

void WindowCloseChild(int number) {
    auto it = windows.find(number);
    // Only tool windows close here: panes have no frame and 0 is the main window.
    if (it == windows.end() || !it->second.frame || number == 0) return;
    QWidget *widget = it->second.widget;
    Forget(number);
    widget->hide();
    UiFreeWhenDestroyed(widget);
    widget->deleteLater();
    // Closing the current window makes the main window current.
    if (current == number) current = 0;
}

// Only tool windows count, so 0, the main window's number, means no window hosts the dialog.
int WindowOfDialog(int dialogId) {
    for (const auto &[number, w] : windows)
        if (number != 0 && w.frame && w.dialog == dialogId) return number;
    return 0;
}

// An unknown number leaves the current window as it was.
void WindowMakeCurrent(int number) {
    if (windows.count(number)) current = number;
}

int WindowCurrent() {
    return current;
}

void WindowTitle(const std::string &title) {
    auto it = windows.find(current);
    if (it == windows.end()) return;
    it->second.title = title;
    if (it->second.frame) it->second.frame->setWindowTitle(QString::fromStdString(title));
}

std::string WindowGetTitle(int number) {
    auto it = windows.find(number);
    return it == windows.end() ? std::string() : it->second.title;
}

// Only InfoWindowDivided is answered, for the current window; other codes give 0.
int WInfoWindow(int code) {
    auto it = windows.find(current);
    if (code == InfoWindowDivided) return it != windows.end() && it->second.divided ? 1 : 0;
    return 0;
}
