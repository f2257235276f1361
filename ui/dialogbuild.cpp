// Widgets of a dialog, built from its template.
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/uistate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTreeWidget>
#include <cmath>

int UiSilent = 0;

namespace {

std::map<int, UiDialog> dialogs;

bool IsEnterKey(const QKeyEvent *event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The Enter that presses a dialog's default button: with no Shift, Ctrl or Alt held, as in a Qt
// dialog; the keypad's counts.
bool IsEnter(const QKeyEvent *event) {
    return IsEnterKey(event) && !(event->modifiers() & ~Qt::KeypadModifier);
}

// A dialog's own widget: lays its fields out from dialog units and reports the close box.
class DialogWidget : public QWidget {
  public:
    DialogWidget(UiDialog &dialog, QWidget *parent, Qt::WindowFlags flags)
        : QWidget(parent, flags), id(dialog.id) {}
    bool PressDefault();

  protected:
    void closeEvent(QCloseEvent *event) override {
        event->ignore();
        UiPostButton(id, 2);
    }
    void keyPressEvent(QKeyEvent *event) override {
        // The Cancel key closes a dialog, and a page in a pane or tool window alike.
        if (event->key() == Qt::Key_Escape) {
            UiPostButton(id, 2);
            return;
        }
        // Enter reaches the dialog once the field being typed in has taken its value; a page
        // without a default button leaves it to the window around it.
        if (IsEnter(event) && PressDefault()) return;
        QWidget::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent *) override { Arrange(); }

  private:
    int id;
    void Arrange();
};

// A push button with the focus takes Enter itself, whatever is held with it, as a Qt dialog's does.
class DialogButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (IsEnterKey(event)) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// A closed combo that shortens its current item in the middle where the box is too narrow,
// rather than cut its end off.
class ShorteningCombo : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    void paintEvent(QPaintEvent *) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect room = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, this);
        option.currentText = UiShortenMiddle(fontMetrics(), option.currentText, room.width() - 2);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

// A spin box takes its typed value on Enter, then presses its dialog's default button; with
// none, or a modifier held, it keeps the key.
class DialogSpin : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;

  protected:
    void keyPressEvent(QKeyEvent *event) override {
        QSpinBox::keyPressEvent(event);
        if (!IsEnterKey(event)) return;
        event->accept();
        auto *dialog = dynamic_cast<DialogWidget *>(parentWidget());
        if (dialog && IsEnter(event)) dialog->PressDefault();
    }
};

QRect FieldRect(const FieldTemplate &t, const DialogTemplate &d, QSize actual) {
    int x = UiUnitsX(t.x), y = UiUnitsY(t.y), w = UiUnitsX(t.w), h = UiUnitsY(t.h);
    int dw = actual.width() - UiUnitsX(d.w), dh = actual.height() - UiUnitsY(d.h);
    if (t.options & OptStretchW) w = std::max(8, w + dw);
    if (t.options & OptStretchH) h = std::max(8, h + dh);
    if (t.options & OptAnchorRight) x += dw;
    if (t.options & OptAnchorBottom) y += dh;
    return QRect(x, y, w, h);
}

void DialogWidget::Arrange() {
    UiDialog *dialog = UiFindDialog(id);
    if (!dialog || dialog->widget != this) return;
    for (int fieldId : dialog->order) {
        UiField &field = dialog->fields[fieldId];
        if (field.widget) field.widget->setGeometry(FieldRect(*field.tmpl, *dialog->tmpl, size()));
    }
}

// A hidden default button stands for none; a disabled one takes the key and does nothing.
bool DialogWidget::PressDefault() {
    UiDialog *dialog = UiFindDialog(id);
    if (!dialog || dialog->widget != this) return false;
    for (int fieldId : dialog->order) {
        auto *button = dynamic_cast<QPushButton *>(dialog->fields[fieldId].widget);
        if (!button || !button->isDefault() || !button->isVisible()) continue;
        if (button->isEnabled()) button->click();
        return true;
    }
    return false;
}

QWidget *CreateLineEdit(UiDialog &dialog, UiField &field, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    const FieldTemplate &t = *field.tmpl;
    if (t.options & OptReadOnly) edit->setReadOnly(true);
    if (t.kind == KindInteger || t.kind == KindDouble)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (t.caption) edit->setText(t.caption);
    int dialogId = dialog.id, fieldId = field.id;
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, dialogId, fieldId] {
        if (!edit->isModified()) return;
        edit->setModified(false);
        UiPostField(dialogId, fieldId);
    });
    return edit;
}

QWidget *CreateButton(UiDialog &dialog, UiField &field, QWidget *parent) {
    auto *button = new DialogButton(QString::fromUtf8(field.tmpl->caption), parent);
    if (field.tmpl->options & OptDefault) button->setDefault(true);
    int dialogId = dialog.id, fieldId = field.id;
    QObject::connect(button, &QPushButton::clicked, button,
                     [dialogId, fieldId] { UiPostButton(dialogId, fieldId); });
    return button;
}

QWidget *CreateRadio(UiDialog &dialog, UiField &field, QWidget *parent, QButtonGroup *&group) {
    auto *radio = new QRadioButton(QString::fromUtf8(field.tmpl->caption), parent);
    if (!group) {
        group = new QButtonGroup(parent);
        radio->setChecked(true);
    }
    group->addButton(radio);
    field.group = group;
    field.groupIndex = int(group->buttons().size());
    int dialogId = dialog.id, fieldId = field.id;
    QObject::connect(radio, &QRadioButton::toggled, radio, [dialogId, fieldId](bool on) {
        if (on) UiPostField(dialogId, fieldId);
    });
    return radio;
}

QWidget *CreateTab(UiDialog &dialog, UiField &field, QWidget *parent) {
    auto *tabs = new QTabWidget(parent);
    const FieldTemplate &t = *field.tmpl;
    for (int p = 0; p < t.pageCount; ++p) {
        QString caption = QString::fromUtf8(t.pageCaptions[p]);
        UiDialog *page = UiBuildDialog(t.pages[p], tabs);
        tabs->addTab(page ? page->widget : new QWidget(tabs), caption);
    }
    int dialogId = dialog.id, fieldId = field.id;
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [dialogId, fieldId](int index) {
        if (UiSilent) return;
        KitMessage message;
        message.SourceId = dialogId;
        message.Value1 = fieldId;
        message.Value2 = index + 1;
        message.Target = 1;
        UiPost(MsgTabChange, message);
    });
    return tabs;
}

QWidget *CreateChoice(UiDialog &dialog, UiField &field, QWidget *parent) {
    int dialogId = dialog.id, fieldId = field.id;
    if (field.kind == KindComboBox) {
        auto *combo = field.tmpl->options & OptShortenItems ? new ShorteningCombo(parent)
                                                            : new QComboBox(parent);
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [dialogId, fieldId](int) { UiPostField(dialogId, fieldId); });
        return combo;
    }
    auto *list = new QListWidget(parent);
    QObject::connect(list, &QListWidget::currentRowChanged, list,
                     [dialogId, fieldId](int) { UiPostField(dialogId, fieldId); });
    return list;
}

QWidget *CreateSpin(UiDialog &dialog, UiField &field, QWidget *parent) {
    auto *spin = new DialogSpin(parent);
    const FieldTemplate &t = *field.tmpl;
    if (t.maximum > t.minimum) spin->setRange(int(t.minimum), int(t.maximum));
    // A typed number counts when the user leaves it, not at each key on the way to it.
    spin->setKeyboardTracking(false);
    int dialogId = dialog.id, fieldId = field.id;
    QObject::connect(spin, &QSpinBox::valueChanged, spin,
                     [dialogId, fieldId](int) { UiPostField(dialogId, fieldId); });
    return spin;
}

QWidget *CreateTree(UiDialog &dialog, UiField &field, QWidget *parent) {
    auto *tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    // Long captions widen the column and the tree scrolls sideways, rather than cut them.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    int dialogId = dialog.id, fieldId = field.id;
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [dialogId, fieldId] { UiPostField(dialogId, fieldId); });
    return tree;
}

QWidget *CreateLabelLike(UiField &field, QWidget *parent) {
    const FieldTemplate &t = *field.tmpl;
    QString caption = QString::fromUtf8(t.caption ? t.caption : "");
    switch (t.kind) {
    case KindGroup:
        return new QGroupBox(caption, parent);
    case KindRule: {
        auto *rule = new QFrame(parent);
        rule->setFrameShape(t.w >= t.h ? QFrame::HLine : QFrame::VLine);
        rule->setFrameShadow(QFrame::Sunken);
        return rule;
    }
    case KindColour: {
        auto *swatch = new QLabel(parent);
        swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        swatch->setAutoFillBackground(true);
        return swatch;
    }
    case KindImage: {
        auto *image = new QLabel(parent);
        image->setAlignment(Qt::AlignCenter);
        if (t.options & OptFrame) image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return image;
    }
    default: {
        // A label may show a file's name or line: never read as markup.
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        if (t.options & OptRightAlign) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (t.options & OptBold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        if (t.options & OptFrame) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    }
}

// A swatch is filled with the template's colour; any other field writes its text in it.
void ApplyTemplateColour(UiField &field) {
    const int colour = field.tmpl->colour;
    if (colour < 0) return;
    QPalette palette = field.widget->palette();
    if (field.kind == KindColour) {
        field.colour = colour;
        palette.setColor(QPalette::Window, UiColour(colour));
    } else {
        palette.setColor(QPalette::WindowText, UiColour(colour));
    }
    field.widget->setPalette(palette);
}

QWidget *CreateField(UiDialog &dialog, UiField &field, QWidget *parent, QButtonGroup *&group) {
    if (field.kind != KindRadio) group = nullptr;
    switch (field.kind) {
    case KindButton:
        return CreateButton(dialog, field, parent);
    case KindInteger:
    case KindDouble:
    case KindString:
        return CreateLineEdit(dialog, field, parent);
    case KindCheckBox: {
        auto *box = new QCheckBox(QString::fromUtf8(field.tmpl->caption), parent);
        int dialogId = dialog.id, fieldId = field.id;
        QObject::connect(box, &QCheckBox::toggled, box,
                         [dialogId, fieldId] { UiPostField(dialogId, fieldId); });
        return box;
    }
    case KindRadio:
        return CreateRadio(dialog, field, parent, group);
    case KindComboBox:
    case KindList:
        return CreateChoice(dialog, field, parent);
    case KindSpin:
        return CreateSpin(dialog, field, parent);
    case KindTree:
        return CreateTree(dialog, field, parent);
    case KindTab:
        return CreateTab(dialog, field, parent);
    case KindGrid:
        return UiCreateGrid(field, parent);
    case KindGraphics:
        return UiCreateGraphicsField(dialog, field, parent);
    default:
        return CreateLabelLike(field, parent);
    }
}

} // namespace

// Dialog units from the text as painted: x a quarter of the average width of the letters,
// rounded to whole pixels as the templates' own system does, y an eighth of a line.
// The letters are measured once per font: every grid column and field asks for them.
int UiUnitsX(int units) {
    static QString measuredFont;
    static int width = 0;
    const QFont font = QApplication::font();
    if (font.key() != measuredFont) {
        const QString letters =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        width = QFontMetrics(font).horizontalAdvance(letters);
        measuredFont = font.key();
    }
    return units * ((width / 26 + 1) / 2) / 4;
}

int UiUnitsY(int units) {
    return int(std::lround(units * QFontMetricsF(QApplication::font()).lineSpacing() / 8.0));
}

namespace {

// One axis of a field's template rectangle in pixels, with the other axis for overlaps. A
// stretching field may shrink to its floor.
struct Span {
    int start, end, across, acrossEnd;
    bool stretch, anchor;
    int floor;
};

// A view that scrolls shows itself whole at the least size its style allows; a drawing keeps
// half its length; tabs hold pages laid out for the tab's own size.
int Floor(const UiField &field, int length, bool vertical) {
    if (field.kind == KindTab) return length;
    if (field.kind == KindGraphics || !field.widget) return length / 2;
    const QSize least = field.widget->minimumSizeHint();
    return std::min(length, vertical ? least.height() : least.width());
}

std::vector<Span> Spans(const UiDialog &dialog, QSize designed, bool vertical) {
    std::vector<Span> spans;
    const QRect window(QPoint(0, 0), designed);
    const int stretch = vertical ? OptStretchH : OptStretchW;
    const int anchor = vertical ? OptAnchorBottom : OptAnchorRight;
    for (int fieldId : dialog.order) {
        const UiField &field = dialog.fields.at(fieldId);
        const FieldTemplate &f = *field.tmpl;
        const QRect r(UiUnitsX(f.x), UiUnitsY(f.y), UiUnitsX(f.w), UiUnitsY(f.h));
        // A field the program keeps beyond the window's edge is not part of it.
        if (!window.intersects(r)) continue;
        const int x = r.x(), y = r.y(), xEnd = x + r.width(), yEnd = y + r.height();
        const bool stretches = f.options & stretch, follows = f.options & anchor;
        const int floor = Floor(field, vertical ? r.height() : r.width(), vertical);
        spans.push_back(vertical ? Span{y, yEnd, x, xEnd, stretches, follows, floor}
                                 : Span{x, xEnd, y, yEnd, stretches, follows, floor});
    }
    return spans;
}

// How far an axis can shrink below its laid-out length with every field still whole: a
// stretching field down to its floor, a field that follows the far edge down to the near edge
// and to the fixed fields before it, and the other fields keep the dialog's outer margin.
int Shrink(const std::vector<Span> &spans, int length) {
    int margin = length;
    for (const Span &s : spans)
        margin = std::min(margin, length - s.end);
    int shrink = length;
    for (const Span &s : spans) {
        if (s.stretch) shrink = std::min(shrink, s.end - s.start - s.floor);
        if (!s.stretch && !s.anchor) shrink = std::min(shrink, length - s.end - margin);
        if (!s.anchor) continue;
        shrink = std::min(shrink, s.start);
        for (const Span &before : spans)
            if (!before.stretch && !before.anchor && before.end <= s.start &&
                before.across < s.acrossEnd && s.across < before.acrossEnd)
                shrink = std::min(shrink, s.start - before.end);
    }
    return std::max(0, shrink);
}

} // namespace

QSize UiMinimumSize(const UiDialog &dialog, QSize designed) {
    const int w = designed.width(), h = designed.height();
    return QSize(w - Shrink(Spans(dialog, designed, false), w),
                 h - Shrink(Spans(dialog, designed, true), h));
}

UiDialog *UiFindDialog(int dialogId) {
    auto it = dialogs.find(dialogId);
    return it == dialogs.end() ? nullptr : &it->second;
}

std::vector<UiDialog *> UiDialogsIn(const QWidget *window) {
    std::vector<UiDialog *> found;
    for (auto &[id, dialog] : dialogs)
        if (dialog.widget && (dialog.widget == window || window->isAncestorOf(dialog.widget)))
            found.push_back(&dialog);
    return found;
}

UiField *UiFindField(int dialogId, int fieldId) {
    UiDialog *dialog = UiFindDialog(dialogId);
    if (!dialog) return nullptr;
    auto it = dialog->fields.find(fieldId);
    return it == dialog->fields.end() ? nullptr : &it->second;
}

UiDialog *UiBuildDialog(int dialogId, QWidget *parent, QWidget *owner) {
    const DialogTemplate *t = FindDialogTemplate(dialogId);
    return t ? UiBuildDialog(*t, parent, owner) : nullptr;
}

UiDialog *UiBuildDialog(const DialogTemplate &t, QWidget *parent, QWidget *owner) {
    const int dialogId = t.id;
    UiDestroyDialog(dialogId);
    UiDialog &dialog = dialogs[dialogId];
    dialog.id = dialogId;
    dialog.tmpl = &t;
    dialog.hosted = parent != nullptr;
    Qt::WindowFlags flags = Qt::Widget;
    if (!parent) {
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (t.style & StyleCloseBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        parent = owner ? owner : UiMainWindow();
    }
    auto *widget = new DialogWidget(dialog, parent, flags);
    dialog.widget = widget;
    widget->setWindowTitle(QString::fromUtf8(t.caption ? t.caption : ""));
    widget->resize(UiUnitsX(t.w), UiUnitsY(t.h));
    QButtonGroup *group = nullptr;
    UiSilent++;
    for (int i = 0; i < t.fieldCount; ++i) {
        const FieldTemplate &ft = t.fields[i];
        UiField &field = dialog.fields[ft.id];
        field.id = ft.id;
        field.kind = ft.kind;
        field.tmpl = &ft;
        dialog.order.push_back(ft.id);
        field.widget = CreateField(dialog, field, widget, group);
        ApplyTemplateColour(field);
        field.widget->setGeometry(FieldRect(ft, t, widget->size()));
    }
    // Frames go behind the fields they surround.
    for (int fieldId : dialog.order) {
        UiField &field = dialog.fields[fieldId];
        if (field.kind == KindGroup) field.widget->lower();
    }
    if (!dialog.hosted) widget->setMinimumSize(UiMinimumSize(dialog, widget->size()));
    UiSilent--;
    return &dialog;
}

namespace {

// Whether the widget holds the other, in its own window or as the owner of a child window.
bool Owns(const QWidget *widget, const QWidget *other) {
    if (!widget) return false;
    for (const QWidget *w = other ? other->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w == widget) return true;
    return false;
}

} // namespace

void UiDestroyDialogs() {
    while (!dialogs.empty())
        UiDestroyDialog(dialogs.begin()->first);
}

void UiDestroyDialog(int dialogId) {
    auto it = dialogs.find(dialogId);
    if (it == dialogs.end()) return;
    QWidget *widget = it->second.widget;
    // Pages of tabs, dialogs hosted inside and the dialogs it owns go with their host.
    for (auto other = dialogs.begin(); other != dialogs.end();) {
        bool inside = other == it || Owns(widget, other->second.widget);
        if (!inside) {
            ++other;
            continue;
        }
        for (auto &[id, field] : other->second.fields) {
            if (!field.list) continue;
            GraphicsForgetList(field.list);
            DisplayListDelete(field.list);
        }
        other = dialogs.erase(other);
    }
    if (widget) {
        widget->hide();
        UiFreeWhenDestroyed(widget);
        widget->deleteLater();
    }
}

void UiPostField(int dialogId, int fieldId) {
    if (UiSilent) return;
    KitMessage message;
    message.SourceId = dialogId;
    message.Value2 = fieldId;
    message.Target = 1;
    UiPost(MsgFieldChange, message);
}

void UiPostButton(int dialogId, int buttonId) {
    KitMessage message;
    message.SourceId = dialogId;
    message.Value1 = buttonId;
    UiPost(MsgButton, message);
}
