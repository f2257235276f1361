// Grid cells painted with one text layout each. The style's own item painting lays a cell's
// text out five times over (to place its parts, to elide it and to draw it), and a full grid's
// repaint was most of the time it took to switch records. A cell whose text does not fit on
// its line, or that holds a check box, an icon, an editor or the focus, is left to the style.
#include "ui/uistate.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace {

QPalette::ColorGroup Group(const QStyleOptionViewItem &cell) {
    if (!(cell.state & QStyle::State_Enabled)) return QPalette::Disabled;
    return cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

class CellPainter : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        constexpr auto parts =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
        constexpr auto states = QStyle::State_Editing | QStyle::State_HasFocus;
        if (!cell.widget || (cell.features & parts) || (cell.state & states)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QStyle *style = cell.widget->style();
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
        QTextOption layout;
        layout.setWrapMode(QTextOption::ManualWrap);
        layout.setTextDirection(cell.direction);
        layout.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        QTextLayout text(cell.text, cell.font);
        text.setTextOption(layout);
        text.beginLayout();
        QTextLine line = text.createLine();
        if (line.isValid()) line.setLineWidth(room.width());
        const bool more = line.isValid() && text.createLine().isValid();
        text.endLayout();
        if (more || (line.isValid() && line.naturalTextWidth() > room.width())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->setClipRect(cell.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
        if (line.isValid()) {
            painter->setPen(cell.palette.color(Group(cell), cell.state & QStyle::State_Selected
                                                                ? QPalette::HighlightedText
                                                                : QPalette::Text));
            const QSize size(room.width(), qRound(line.height()));
            text.draw(
                painter,
                QStyle::alignedRect(cell.direction, cell.displayAlignment, size, room).topLeft());
        }
        painter->restore();
    }
};

} // namespace

QStyledItemDelegate *UiGridCellPainter(QObject *parent) {
    return new CellPainter(parent);
}
