// Dialog operations on the current dialog.
#include "ui/dialog.h"
#include "ui/commondialog.h"
#include "ui/internal.h"
#include "ui/numbers.h"
#include "ui/uistate.h"
#include "ui/wholenumber.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// Id of the dialog that every WDialog operation without its own dialog argument acts on; only
// WDialogSelect and UiResetDialogs change it, and field lookups go through UiCurrentField to reach
// this dialog's fields.
int current = 0;

// Gives the current dialog's field widget only when it is of type W, and null for an unknown field
// or one of another kind, so each Put or Get below tries its kinds in turn and does nothing for
// any other field.
template <typename W> W *Widget(int fieldId) {
    UiField *field = UiCurrentField(fieldId);
    return field ? dynamic_cast<W *>(field->widget) : nullptr;
}

// Walks every item depth-first, matching the program's item number that WDialogTreeInsert stores
// in column 0 under Qt::UserRole; the first match wins when numbers repeat, and null when none
// matches.
QTreeWidgetItem *FindTreeItem(QTreeWidget *tree, int item) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == item) return *it;
    return nullptr;
}

// The window a dialog built as another window's child belongs to; none for a dialog of its own.
QWidget *OwnerWindow(const QWidget *widget) {
    return widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
}

// A text the program writes shows from its start where the field is too narrow for all of it;
// one being typed keeps its cursor.
void ShowFromStart(QLineEdit *edit) {
    if (!edit->hasFocus()) edit->setCursorPosition(0);
}

} // namespace

// Null when the current dialog is not built or has no such field.
UiField *UiCurrentField(int fieldId) {
    return UiFindField(current, fieldId);
}
int UiCurrentDialog() {
    return current;
}
int WDialogCurrent() {
    return current;
}

QWidget *UiDialogWidget(int dialogId) {
    UiDialog *dialog = UiFindDialog(dialogId);
    return dialog ? dialog->widget : nullptr;
}

// A dialog hosted inside a tab page is left as it is; any other is rebuilt, since UiBuildDialog
// first destroys an earlier build of the same id, so loading again drops what was put in its
// fields. An owner of 0 or one not built gives no owner, and the dialog then belongs to the main
// window.
void WDialogLoad(int dialogId, int ownerDialog) {
    UiDialog *dialog = UiFindDialog(dialogId);
    if (dialog && dialog->hosted) return;
    QWidget *owner = ownerDialog ? UiDialogWidget(ownerDialog) : nullptr;
    UiBuildDialog(dialogId, nullptr, owner);
}

// The id is not checked; while it names no built dialog the operations on the current dialog do
// nothing.
void WDialogSelect(int dialogId) {
    current = dialogId;
}

// The focus field argument is unused. Only ShowSemiModeless makes the dialog application-modal;
// every other mode leaves it non-modal. Both x and y must be non-negative to be used; otherwise
// the dialog is centred on its owner, e.g. owner centre (500,400) and a 200x100 dialog whose rect
// centre is (99,49) give a move to (401,351).
void WDialogShow(int x, int y, int, int mode) {
    UiDialog *dialog = UiFindDialog(current);
    if (!dialog || dialog->hosted) return;
    QWidget *widget = dialog->widget;
    widget->setWindowModality(mode == ShowSemiModeless ? Qt::ApplicationModal : Qt::NonModal);
    QWidget *owner = OwnerWindow(widget);
    if (x >= 0 && y >= 0)
        widget->move(x, y);
    else if (owner)
        widget->move(owner->geometry().center() - widget->rect().center());
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void WDialogHide() {
    UiDialog *dialog = UiFindDialog(current);
    if (!dialog) return;
    QWidget *widget = dialog->widget;
    // Read before hiding, since hiding the window changes which window is active.
    const bool active = widget->isActiveWindow();
    widget->hide();
    // The focus goes back to the window the dialog belongs to, which comes to the front.
    QWidget *owner = OwnerWindow(widget);
    if (dialog->hosted || !active || !owner || !owner->isVisible()) return;
    owner->raise();
    owner->activateWindow();
}

bool WDialogVisible(int dialogId) {
    UiDialog *dialog = UiFindDialog(dialogId);
    return dialog && dialog->widget->isVisible();
}

void WDialogTitle(const std::string &title, int identifier) {
    UiDialog *dialog = UiFindDialog(current);
    if (dialog)
        dialog->widget->setWindowTitle(identifier ? QString() : QString::fromStdString(title));
}

std::string WDialogGetTitle() {
    UiDialog *dialog = UiFindDialog(current);
    return dialog ? dialog->widget->windowTitle().toStdString() : std::string();
}

void WDialogSizePos(int width, int height, int x, int y) {
    UiDialog *dialog = UiFindDialog(current);
    if (!dialog) return;
    QWidget *widget = dialog->widget;
    // A negative width or height keeps the current pixel size; a given one is in dialog units,
    // converted by UiUnitsX and UiUnitsY.
    int w = width >= 0 ? UiUnitsX(width) : widget->width();
    int h = height >= 0 ? UiUnitsY(height) : widget->height();
    // The program lays the dialog out anew at this size: fields it leaves beyond the edge
    // do not hold the window open.
    widget->setMinimumSize(UiMinimumSize(*dialog, QSize(w, h)));
    widget->resize(w, h);
    if (x >= 0 && y >= 0) widget->move(x, y);
}

void WDialogFieldState(int fieldId, int state) {
    UiField *field = UiCurrentField(fieldId);
    if (!field) return;
    // FieldHidden both hides and disables; every state other than FieldEnabled disables the field.
    field->widget->setVisible(state != FieldHidden);
    field->widget->setEnabled(state == FieldEnabled);
}

int DialogInfo(int code) {
    // The common-dialog codes are answered even when no dialog is current.
    if (code == InfoSetupExit || code == InfoCommonExit) return CommonDialogInfo(code);
    UiDialog *dialog = UiFindDialog(current);
    if (!dialog) return 0;
    // The dialog's top-left corner in screen pixels; for a page hosted in a tab this is the page's
    // own origin.
    QPoint origin = dialog->widget->mapToGlobal(QPoint(0, 0));
    if (code == InfoDialogScreenX) return origin.x();
    if (code == InfoDialogScreenY) return origin.y();
    return 0;
}

int DialogFieldInfo(int fieldId, int code) {
    UiField *field = UiCurrentField(fieldId);
    if (!field) return 0;
    // Geometry relative to the dialog widget in pixels, as Arrange last set it after a resize.
    QRect r = field->widget->geometry();
    switch (code) {
    case InfoFieldX:
        return r.x();
    case InfoFieldY:
        return r.y();
    case InfoFieldWidth:
        return r.width();
    case InfoFieldHeight:
        return r.height();
    default:
        return 0;
    }
}

void WDialogPutInteger(int fieldId, int value) {
    // While UiSilent is non-zero UiPostField posts nothing, so a value the program writes sends no
    // field-change message; it is a counter, so nested writes restore it correctly.
    UiSilent++;
    if (auto *spin = Widget<QSpinBox>(fieldId))
        spin->setValue(value);
    else if (auto *edit = Widget<QLineEdit>(fieldId))
        edit->setText(QString::number(value));
    UiSilent--;
}

void WDialogGetInteger(int fieldId, int &value) {
    if (auto *spin = Widget<QSpinBox>(fieldId)) {
        value = spin->value();
        return;
    }
    double number = 0.0;
    if (auto *edit = Widget<QLineEdit>(fieldId))
        value = WHOLENUMBER(edit->text().toStdString(), number) ? int(number) : int(MissingValue);
}

namespace {

std::string DoubleText(const UiField &field, double value, const std::string &format) {
    // The format comes from the argument, else from the template, else "(G14.6)"; the result is
    // trimmed of surrounding spaces.
    std::string fmt = !format.empty() ? format : field.tmpl->format ? field.tmpl->format : "";
    std::string text =
        fmt.empty() ? IDoubleToString(value, "(G14.6)") : IDoubleToString(value, fmt);
    return QString::fromStdString(text).trimmed().toStdString();
}

} // namespace

void WDialogPutDouble(int fieldId, double value, const std::string &format) {
    UiField *field = UiCurrentField(fieldId);
    auto *edit = Widget<QLineEdit>(fieldId);
    if (!field || !edit) return;
    const std::string text = DoubleText(*field, value, format);
    UiSilent++;
    edit->setText(QString::fromStdString(text));
    ShowFromStart(edit);
    // Clearing the modified flag keeps the editingFinished handler from posting a change when the
    // user later leaves the field without typing.
    edit->setModified(false);
    UiSilent--;
}

std::string WDialogDoubleText(int fieldId, double value) {
    UiField *field = UiCurrentField(fieldId);
    return field ? DoubleText(*field, value, std::string()) : std::string();
}

void WDialogGetDouble(int fieldId, double &value) {
    auto *edit = Widget<QLineEdit>(fieldId);
    if (!edit) return;
    // Non-edit fields leave value unchanged; an edit whose text does not parse gives MissingValue.
    if (!WHOLENUMBER(edit->text().toStdString(), value)) value = MissingValue;
}

std::string WDialogReadDouble(const FieldLimits &limits, double &value) {
    auto *edit = Widget<QLineEdit>(limits.field);
    double number = 0.0;
    // A missing field or non-edit widget is refused the same way as text that is not a number.
    if (!edit || !WHOLENUMBER(edit->text().toStdString(), number))
        return std::string(limits.label) + " must be a number.";
    std::string refusal = FieldRefusal(limits, number);
    // Value is written only when FieldRefusal accepts the number.
    if (refusal.empty()) value = number;
    return refusal;
}

void WDialogPutString(int fieldId, const std::string &text) {
    UiField *field = UiCurrentField(fieldId);
    if (!field) return;
    QString q = QString::fromStdString(text);
    UiSilent++;
    // Kinds are tried in order; QAbstractButton covers push buttons, check boxes and radio
    // buttons, whose caption is set. Other kinds are ignored.
    if (auto *edit = dynamic_cast<QLineEdit *>(field->widget)) {
        edit->setText(q);
        ShowFromStart(edit);
    } else if (auto *button = dynamic_cast<QAbstractButton *>(field->widget))
        button->setText(q);
    else if (auto *label = dynamic_cast<QLabel *>(field->widget))
        label->setText(q);
    else if (auto *group = dynamic_cast<QGroupBox *>(field->widget))
        group->setTitle(q);
    UiSilent--;
}

void WDialogGetString(int fieldId, std::string &text) {
    UiField *field = UiCurrentField(fieldId);
    if (!field) return;
    // Text stays unchanged for any other kind.
    if (auto *edit = dynamic_cast<QLineEdit *>(field->widget))
        text = edit->text().toStdString();
    else if (auto *label = dynamic_cast<QLabel *>(field->widget))
        text = label->text().toStdString();
    else if (auto *button = dynamic_cast<QAbstractButton *>(field->widget))
        text = button->text().toStdString();
}

void WDialogPutCheckBox(int fieldId, int state) {
    UiSilent++;
    // Any non-zero state checks the box.
    if (auto *box = Widget<QCheckBox>(fieldId)) box->setChecked(state != 0);
    UiSilent--;
}

void WDialogGetCheckBox(int fieldId, int &state) {
    if (auto *box = Widget<QCheckBox>(fieldId)) state = box->isChecked() ? 1 : 0;
}

void WDialogPutRadioButton(int fieldId) {
    UiSilent++;
    // The button group is exclusive, so checking this button unchecks the others in its group.
    if (auto *radio = Widget<QAbstractButton>(fieldId)) radio->setChecked(true);
    UiSilent--;
}

void WDialogGetRadioButton(int firstField, int &index) {
    UiField *first = UiCurrentField(firstField);
    if (!first || !first->group) return;
    QList<QAbstractButton *> buttons = first->group->buttons();
    // The index is the position in the order buttons were added to the group, counting from 1: the
    // third button checked gives 3. With none checked index stays unchanged.
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) index = i + 1;
}

void WDialogPutMenu(int fieldId, const std::vector<std::string> &entries, int selected) {
    UiSilent++;
    if (auto *combo = Widget<QComboBox>(fieldId)) {
        combo->clear();
        for (const std::string &entry : entries)
            combo->addItem(QString::fromStdString(entry));
        // Selections count from 1, so 0 becomes -1, which leaves nothing selected.
        combo->setCurrentIndex(selected - 1);
    } else if (auto *list = Widget<QListWidget>(fieldId)) {
        list->clear();
        for (const std::string &entry : entries)
            list->addItem(QString::fromStdString(entry));
        list->setCurrentRow(selected - 1);
    }
    UiSilent--;
}

void WDialogPutOption(int fieldId, int selected) {
    UiSilent++;
    if (auto *combo = Widget<QComboBox>(fieldId))
        combo->setCurrentIndex(selected - 1);
    else if (auto *list = Widget<QListWidget>(fieldId))
        list->setCurrentRow(selected - 1);
    UiSilent--;
}

void WDialogGetOption(int fieldId, int &selected) {
    if (auto *combo = Widget<QComboBox>(fieldId))
        selected = combo->currentIndex() + 1;
    else if (auto *list = Widget<QListWidget>(fieldId))
        selected = list->currentRow() + 1;
}

void WDialogColour(int fieldId, int colour) {
    UiField *field = UiCurrentField(fieldId);
    if (!field) return;
    // Kept in the field as ApplyTemplateColour does for swatches; autofill is needed or the Window
    // colour is never painted behind the widget.
    field->colour = colour;
    QPalette palette = field->widget->palette();
    palette.setColor(QPalette::Window, UiColour(colour));
    field->widget->setPalette(palette);
    field->widget->setAutoFillBackground(true);
}

void WDialogPutImage(int fieldId, int bitmapId) {
    auto *label = Widget<QLabel>(fieldId);
    // The bitmap is sized to the label as it is now; a later resize does not rescale it.
    if (label) label->setPixmap(UiBitmap(bitmapId, label->size()));
}

void WDialogTreeClear(int fieldId) {
    UiSilent++;
    // Silent because clearing changes the current item, which would post a field change.
    if (auto *tree = Widget<QTreeWidget>(fieldId)) tree->clear();
    UiSilent--;
}

void WDialogTreeInsert(int fieldId, int parentItem, int item, const std::string &text) {
    auto *tree = Widget<QTreeWidget>(fieldId);
    if (!tree) return;
    // A parent of 0 or one not found puts the item at the top level.
    QTreeWidgetItem *parent = parentItem ? FindTreeItem(tree, parentItem) : nullptr;
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, QString::fromStdString(text));
    // The program's item number, read back by FindTreeItem and WDialogGetTreeView.
    node->setData(0, Qt::UserRole, item);
}

void WDialogTreeExpand(int fieldId, int item) {
    auto *tree = Widget<QTreeWidget>(fieldId);
    // An unknown item does nothing; its ancestors are not expanded with it.
    if (QTreeWidgetItem *node = tree ? FindTreeItem(tree, item) : nullptr) node->setExpanded(true);
}

void WDialogGetTreeView(int fieldId, int &item) {
    // 0 when the tree is missing or has no current item.
    item = 0;
    auto *tree = Widget<QTreeWidget>(fieldId);
    if (tree && tree->currentItem()) item = tree->currentItem()->data(0, Qt::UserRole).toInt();
}

std::string WDialogFieldText(int dialogId, int fieldId) {
    // Works on any dialog, not only the current one. QSpinBox is not a QLineEdit so it needs its
    // own case, and check boxes and radio buttons answer through QAbstractButton.
    UiField *field = UiFindField(dialogId, fieldId);
    if (!field) return std::string();
    QWidget *w = field->widget;
    if (auto *edit = dynamic_cast<QLineEdit *>(w)) return edit->text().toStdString();
    if (auto *spin = dynamic_cast<QSpinBox *>(w)) return spin->text().toStdString();
    if (auto *combo = dynamic_cast<QComboBox *>(w)) return combo->currentText().toStdString();
    if (auto *list = dynamic_cast<QListWidget *>(w))
        return list->currentItem() ? list->currentItem()->text().toStdString() : std::string();
    if (auto *tree = dynamic_cast<QTreeWidget *>(w))
        return tree->currentItem() ? tree->currentItem()->text(0).toStdString() : std::string();
    if (auto *button = dynamic_cast<QAbstractButton *>(w)) return button->text().toStdString();
    if (auto *label = dynamic_cast<QLabel *>(w)) return label->text().toStdString();
    if (auto *group = dynamic_cast<QGroupBox *>(w)) return group->title().toStdString();
    return std::string();
}

void UiResetDialogs() {
    current = 0;
    // Zeroing UiSilent keeps a count left raised from muting every later field message.
    UiSilent = 0;
}
