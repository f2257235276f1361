#pragma once
// Shared between the files of the toolkit layer only; the program never includes it.
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>

struct DisplayList;

// Display lists (displaylistpaint.cpp).
DisplayList *DisplayListNew();
void DisplayListDelete(DisplayList *list);
void DisplayListPaint(QPainter &painter, const DisplayList &list, const QRectF &target);

// Dialogs and their fields (dialog.cpp).
int UiCurrentDialog();
QWidget *UiDialogWidget(int dialogId);
QWidget *UiGraphicsWidget(int dialogId, int fieldId);
DisplayList *UiGraphicsList(int dialogId, int fieldId);
// The program drew into a field: repaint it from its list without raising a message.
void UiGraphicsChanged(int dialogId, int fieldId);

// The message queue (kit.cpp).
struct KitMessage;
void UiPost(int kind, const KitMessage &message);
// A closed window or dialog: once the loop has freed it, its memory goes back to the system.
void UiFreeWhenDestroyed(QObject *object);
// Called whenever the loop waits with nothing to do; the scenario runner feeds it.
void UiSetIdleHook(std::function<void()> hook);
// On an X server, every window of the default visual takes the screen's colormap.
void UiShareScreenColormap();

// Each area's own state back to start-up, for KitReset.
void UiResetCommonDialogs();
void UiResetDialogs();
void UiResetGraphics();
void UiResetCharts();
void UiResetTextMeasures();
void UiResetHardcopy();
void UiResetPrinter();
void UiResetNumbers();
void UiResetTrace();
void UiResetFiles();
void UiResetDocuments();

// TEXT shortened in its middle to "..." so that WIDTH measures it no wider than ROOM; the head
// and tail share what is kept, the tail the odd character (shortenmiddle.cpp).
QString UiShortenMiddle(const QString &text, double room,
                        const std::function<double(const QString &)> &width);
// The same for TEXT without its surrounding blanks in the font, ROOM in pixels.
QString UiShortenMiddle(const QFontMetrics &metrics, const QString &text, int room);

// Packed colours are red + 256 green + 65536 blue.
inline QColor UiColour(int packed) {
    return QColor(packed & 255, (packed >> 8) & 255, (packed >> 16) & 255);
}
