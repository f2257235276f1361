// Whether the texts of a dialog fit their controls, measured with the font and the style
// that paint them.
#include "ui/internal.h"
#include "ui/uistate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace {

struct Cut {
    const UiDialog &dialog;
    const UiField &field;
    std::vector<std::string> &found;

    void Report(const QString &text, QSize need, QSize room) const {
        found.push_back("dialog " + std::to_string(dialog.id) + " field " +
                        std::to_string(field.id) + " \"" + text.toStdString() + "\" needs " +
                        std::to_string(need.width()) + " x " + std::to_string(need.height()) +
                        " px, has " + std::to_string(room.width()) + " x " +
                        std::to_string(room.height()));
    }
    void Check(const QString &text, QSize need, QSize room) const {
        if (need.width() > room.width() || need.height() > room.height()) Report(text, need, room);
    }
};

// A button's caption as painted: mnemonic marks take no room.
QString Shown(QString text) {
    // "&&" is first parked as \x01 so that removing every single '&' leaves a literal ampersand
    // behind: "Save && &Quit" becomes "Save \x01 Quit", then "Save & Quit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'))
        .trimmed();
}

// The box of a text as painted, broken into lines of the given width when it wraps. A line
// takes the font's height; the leading only parts two lines.
QSize TextBox(const QFontMetrics &metrics, const QString &text, int width, bool wrap) {
    // The height is rebuilt from a line count rather than taken from the bounding box, so the
    // leading below the last line is not counted.
    const QFontMetricsF exact(metrics);
    const QRectF box = exact.boundingRect(QRectF(0, 0, width, 1e6),
                                          Qt::AlignLeft | (wrap ? Qt::TextWordWrap : 0), text);
    // The line count is the box height over the line spacing, rounded, and is at least 1 for an
    // empty or zero-height box. With a spacing of 16, a font height of 15 and a box 48 tall, that
    // gives 3 lines and a height of 15 + 2 × 16 = 47.
    const int lines = std::max(1, int(std::lround(box.height() / exact.lineSpacing())));
    const double height = exact.height() + (lines - 1) * exact.lineSpacing();
    return QSize(int(std::ceil(box.width())), int(std::lround(height)));
}

// A label's room is its contents rect shrunk by its margin on every side, then narrowed by its
// indent.
void CheckLabel(const Cut &cut, const QLabel *label) {
    const QString text = label->text().trimmed();
    if (text.isEmpty()) return;
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent on a framed label stands for half the width of an 'x', as QLabel treats
    // its default indent.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) room.setWidth(room.width() - indent);
    const QFontMetrics &metrics = label->fontMetrics();
    const QSize need = TextBox(metrics, text, room.width(), label->wordWrap());
    // On a cut, the size reported is the unwrapped one-line size, so the message gives the text's
    // full width rather than its wrapped box.
    if (need.width() > room.width() || need.height() > room.height())
        cut.Report(text, TextBox(metrics, text, room.width(), false), room.size());
}

// The room is the style's contents rectangle for this kind of button. The need is the shown
// caption on one line: its advance by the font height.
void CheckButton(const Cut &cut, const QAbstractButton *button) {
    const QString text = Shown(button->text());
    if (text.isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // Buttons that are neither check boxes nor radio buttons are measured as push buttons.
    if (qobject_cast<const QCheckBox *>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton *>(button)) contents = QStyle::SE_RadioButtonContents;
    // Marking a default or auto-default button lets the style lay out the contents rect of a
    // button that draws its default frame.
    if (auto *push = qobject_cast<const QPushButton *>(button))
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics &metrics = button->fontMetrics();
    cut.Check(text, QSize(metrics.horizontalAdvance(text), metrics.height()), room.size());
}

// Every item is measured against the edit field, not just the current one, since any of them may
// become current.
void CheckCombo(const Cut &cut, const QComboBox *combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    // The style paints the current item one pixel in from each side of the edit field.
    const QRect room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .adjusted(1, 0, -1, 0);
    const QFontMetrics &metrics = combo->fontMetrics();
    // With OptShortenItems on the field's template, each item is first shortened in the middle to
    // the room, as it would be shown. So only what still overflows after shortening is reported,
    // and a field without a template is never shortened.
    const bool shortens = cut.field.tmpl && (cut.field.tmpl->options & OptShortenItems);
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = shortens ? UiShortenMiddle(metrics, combo->itemText(i), room.width())
                                      : combo->itemText(i).trimmed();
        cut.Check(text, QSize(metrics.horizontalAdvance(text), metrics.height()), room.size());
    }
}

// A list that scrolls sideways shows every item whole.
void CheckList(const Cut &cut, const QListWidget *list) {
    // A list with any scroll bar policy other than always-off can scroll sideways, so it is not
    // checked.
    if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return;
    // The focus frame margin plus one pixel is added on each side; with a margin metric of 2, that
    // adds 6 pixels to each item's width.
    const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QSize room(list->viewport()->width(), list->viewport()->height());
    const QFontMetrics &metrics = list->fontMetrics();
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text().trimmed();
        cut.Check(text, QSize(metrics.horizontalAdvance(text) + margin, metrics.height()), room);
    }
}

// Each shown column's cells, as the view paints them. Whole advances pick the widest texts of a
// column cheaply; those are then sized as the style lays them out, and the first cut is named.
void CheckCells(const Cut &cut, const QTableView *view) {
    const QAbstractItemModel *model = view->model();
    const QFontMetrics &metrics = view->fontMetrics();
    // Each column takes two passes: first the cheap advances of all its non-empty texts, then a
    // style-aware size for the widest ones.
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c)) continue;
        std::vector<std::pair<int, QString>> texts;
        int widest = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            QString text = model->data(model->index(r, c)).toString();
            if (text.isEmpty()) continue;
            const int advance = metrics.horizontalAdvance(text);
            widest = std::max(widest, advance);
            texts.emplace_back(advance, std::move(text));
        }
        for (const auto &[advance, text] : texts) {
            // Only texts within 2 pixels of the widest advance are sized again. With a widest of
            // 120, a text of 119 is measured, while one of 117 is skipped, since 117 + 2 < 120.
            if (advance + 2 < widest) continue;
            const QSize need(UiCellSize(view, text).width(), metrics.height());
            // The cell height room is the vertical header's default section size, so rows resized
            // one by one are not taken into account.
            const QSize room(view->columnWidth(c), view->verticalHeader()->defaultSectionSize());
            if (need.width() <= room.width() && need.height() <= room.height()) continue;
            cut.Report(text, need, room);
            // At most one cut is reported per column.
            break;
        }
    }
}

// Cells are checked first, then the column headings, then the corner button; a hidden horizontal
// header returns early, and this also skips the corner.
void CheckGrid(const Cut &cut, const QTableView *view) {
    CheckCells(cut, view);
    const QHeaderView *header = view->horizontalHeader();
    if (header->isHidden()) return;
    for (int c = 0; c < header->count(); ++c) {
        const QString text = view->model()->headerData(c, Qt::Horizontal).toString();
        if (header->isSectionHidden(c) || text.trimmed().isEmpty()) continue;
        cut.Check(text, UiHeadingSize(header, c, text),
                  QSize(header->sectionSize(c), header->height()));
    }
    if (view->verticalHeader()->isHidden()) return;
    // The corner button is taken to be the view's first QAbstractButton child, and it is checked
    // only while the vertical header shows.
    if (auto *corner = view->findChild<QAbstractButton *>()) {
        const QString text = corner->text().trimmed();
        if (text.isEmpty()) return;
        const QFontMetrics &metrics = corner->fontMetrics();
        cut.Check(text, QSize(metrics.horizontalAdvance(text), metrics.height()), corner->size());
    }
}

// A field cut by the edge of its dialog, or of any widget that holds the dialog, down to the
// window. A field the program keeps wholly beyond the edge is not shown at all.
void CheckInside(const Cut &cut, const QWidget *widget) {
    // The rectangle is carried up into each parent's coordinates until the window is reached.
    // "whole" keeps the full extent, while "shown" is clipped by each parent's rect in turn.
    QRect whole = widget->rect(), shown = whole;
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        whole.translate(w->pos());
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
    }
    // An empty "shown" means the field lies wholly outside and is not reported; an equal one means
    // nothing is cut. A field 100 wide at x = 250 in a parent 300 wide shows 50 of its 100 pixels.
    if (shown.isEmpty() || shown == whole) return;
    cut.found.push_back(
        "dialog " + std::to_string(cut.dialog.id) + " field " + std::to_string(cut.field.id) +
        " lies partly outside its window: " + std::to_string(shown.width()) + " x " +
        std::to_string(shown.height()) + " px of " + std::to_string(whole.width()) + " x " +
        std::to_string(whole.height()) + " shown");
}

// The first type that matches chooses the check; any other widget gets only the edge check.
void CheckField(const Cut &cut) {
    QWidget *widget = cut.field.widget;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        CheckLabel(cut, label);
    else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        CheckButton(cut, button);
    else if (auto *combo = qobject_cast<const QComboBox *>(widget))
        CheckCombo(cut, combo);
    else if (auto *list = qobject_cast<const QListWidget *>(widget))
        CheckList(cut, list);
    else if (auto *view = qobject_cast<const QTableView *>(widget))
        CheckGrid(cut, view);
}

} // namespace

// Findings of all dialogs in the window are gathered into one list of messages, each field taken
// in its dialog's order.
std::vector<std::string> UiCutTexts(const QWidget *window) {
    std::vector<std::string> found;
    for (const UiDialog *dialog : UiDialogsIn(window))
        for (int fieldId : dialog->order) {
            const UiField &field = dialog->fields.at(fieldId);
            // Fields with no widget, or hidden relative to their dialog's widget, are skipped.
            if (!field.widget || !field.widget->isVisibleTo(dialog->widget)) continue;
            const Cut cut{*dialog, field, found};
            CheckInside(cut, field.widget);
            // Image and colour fields are checked only for lying outside their window.
            if (field.kind != KindImage && field.kind != KindColour) CheckField(cut);
        }
    return found;
}
