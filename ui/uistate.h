#pragma once
// State of the widget side of the toolkit layer, shared by its files.
#include "resources/templates.h"

#include <QButtonGroup>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

struct DisplayList;

struct UiField {
    int id = 0;
    FieldKind kind = KindLabel;
    const FieldTemplate *tmpl = nullptr;
    QWidget *widget = nullptr;
    QButtonGroup *group = nullptr; // radio buttons: the group of the button
    int groupIndex = 0;            // radio buttons: 1-based position in the group
    DisplayList *list = nullptr;   // graphics fields
    int colour = 0;                // colour swatches
};

struct UiDialog {
    int id = 0;
    const DialogTemplate *tmpl = nullptr;
    QWidget *widget = nullptr;
    bool hosted = false;
    std::map<int, UiField> fields;
    std::vector<int> order; // field ids in template order
};

UiDialog *UiFindDialog(int dialogId);
UiField *UiFindField(int dialogId, int fieldId);
// The dialogs built into a window: the window's own and those of its panes and tabs.
std::vector<UiDialog *> UiDialogsIn(const QWidget *window);
// The texts of those dialogs that do not fit their controls at the font in use: captions
// of labels, buttons, check boxes and radio buttons, combo and list items, grid headings and
// cells, each named with its dialog and field; and the fields that lie partly outside the
// window. Fields the program hid are left out.
std::vector<std::string> UiCutTexts(const QWidget *window);
UiField *UiCurrentField(int fieldId);
// Creates the widgets of a dialog from its template; a hosted dialog gets the parent. A free
// dialog (no parent) is a child window of the owner's window, or of the main window.
UiDialog *UiBuildDialog(int dialogId, QWidget *parent, QWidget *owner = nullptr);
// The same from a template of the caller's own, such as a test's.
UiDialog *UiBuildDialog(const DialogTemplate &t, QWidget *parent, QWidget *owner = nullptr);
void UiDestroyDialog(int dialogId);
// At close-down: every dialog, then the main window with all it holds.
void UiDestroyDialogs();
void UiDeleteWindows();
// Dialog units to pixels, from the font metrics.
int UiUnitsX(int units);
int UiUnitsY(int units);
// The smallest size of a dialog laid out at the designed size in which every field of its
// template still shows whole.
QSize UiMinimumSize(const UiDialog &dialog, QSize designed);
// While above zero, widget changes made by the program raise no message.
extern int UiSilent;
// Window of the program that hosts a dialog's events (0 for free dialogs).
QWidget *UiMainWindow();
void UiPostField(int dialogId, int fieldId);
void UiPostButton(int dialogId, int buttonId);
QWidget *UiCreateGraphicsField(UiDialog &dialog, UiField &field, QWidget *parent);
QWidget *UiCreateGrid(UiField &field, QWidget *parent);
// A header for a grid that measures each text once.
class QHeaderView;
QHeaderView *UiGridHeader(Qt::Orientation orientation, QWidget *parent);
// The room a grid heading needs in its section.
QSize UiHeadingSize(const QHeaderView *header, int section, const QString &text);
// The room a text needs in a grid cell, its grid line included.
class QTableView;
QSize UiCellSize(const QTableView *view, const QString &text);
// Paints a grid's cells as the style does, at a fraction of its cost.
class QStyledItemDelegate;
QStyledItemDelegate *UiGridCellPainter(QObject *parent);
QWidget *UiCreateToolbar(int toolbarId, int window, QWidget *parent);
// At close-down: the toolbar icons, which live as long as the application.
void UiForgetIcons();
QWidget *UiCreateMenuBar(int menuId, int window, QWidget *parent);
QPixmap UiBitmap(int bitmapId, QSize size);
class QMainWindow;
QMainWindow *UiFrameOf(int window);
QWidget *UiWindowWidget(int window);
