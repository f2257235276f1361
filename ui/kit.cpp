#include "ui/kit.h"
#include "ui/internal.h"
#include "ui/uistate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLocale>
#include <deque>
#include <functional>
#include <malloc.h>
#include <set>
#include <utility>

namespace {

QApplication *application = nullptr;
std::deque<std::pair<int, KitMessage>> queue;
// Kinds that arrive only once the program asks for them.
std::set<int> optionalKinds = {MsgMouseDown,   MsgMouseUp,   MsgMouseMove,
                               MsgFieldChange, MsgTabChange, MsgDoubleClick};
std::set<int> enabledKinds;
std::function<void()> idleHook;
bool windowFreed = false;

bool Deliverable(int kind) {
    return !optionalKinds.count(kind) || enabledKinds.count(kind);
}

// No Qt event loop runs, so processEvents alone never frees what deleteLater left behind:
// closed windows and dialogs are freed here, on every turn of the program's loop. Once a
// window is gone its pages go back to the system, so that a long session stays small; the
// allocator keeps its own threshold, so redrawn pictures reuse their memory.
void FreeClosed() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!windowFreed) return;
    windowFreed = false;
    malloc_trim(0);
}

void Process(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) {
    FreeClosed();
    QApplication::processEvents(flags);
    FreeClosed();
}

} // namespace

void KitInit() {
    if (application) return;
    static int argc = 1;
    static char name[] = "tervox";
    static char *argv[] = {name, nullptr};
    QLocale::setDefault(QLocale::c());
    application = new QApplication(argc, argv);
    // The dialog templates are laid out for an 8-point sans with Arial's widths.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    QApplication::setQuitOnLastWindowClosed(false);
    UiShareScreenColormap();
    queue.clear();
    enabledKinds.clear();
}

void KitClose() {
    queue.clear();
    if (!application) return;
    QApplication::closeAllWindows();
    // A program that runs the loop again must not keep the windows of the last run.
    UiDestroyDialogs();
    UiDeleteWindows();
    UiForgetIcons();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete application;
    application = nullptr;
}

bool KitRunning() {
    return application != nullptr;
}

void UiFreeWhenDestroyed(QObject *object) {
    QObject::connect(object, &QObject::destroyed, [] { windowFreed = true; });
}

void EventMode(int) {}

void EventEnable(int kind, int on) {
    if (on)
        enabledKinds.insert(kind);
    else
        enabledKinds.erase(kind);
}

void UiPost(int kind, const KitMessage &message) {
    if (Deliverable(kind)) queue.emplace_back(kind, message);
}

void EventPost(int kind, const KitMessage &message) {
    UiPost(kind, message);
}

bool EventPending() {
    Process();
    return !queue.empty();
}

void EventProcess() {
    Process();
}

void EventWait(int &kind, KitMessage &message) {
    while (queue.empty()) {
        Process();
        if (!queue.empty()) break;
        if (idleHook) {
            idleHook();
            continue;
        }
        Process(QEventLoop::WaitForMoreEvents);
    }
    kind = queue.front().first;
    message = queue.front().second;
    queue.pop_front();
}

void EventPumpFor(int hundredths) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < hundredths * 10)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void UiSetIdleHook(std::function<void()> hook) {
    idleHook = std::move(hook);
}
