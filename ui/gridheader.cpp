// A grid header that keeps each section's measured size by its text: a grid filled anew
// resets its model, and the view would otherwise measure every heading and row label again
// each time it lays itself out.
#include "ui/uistate.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>

namespace {

class MeasuredHeader : public QHeaderView {
  public:
    MeasuredHeader(Qt::Orientation orientation, QWidget *parent)
        : QHeaderView(orientation, parent) {}

  protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        const QString text = model()->headerData(logicalIndex, orientation()).toString();
        auto found = sizes.constFind(text);
        if (found != sizes.cend()) return *found;
        // Row labels are many; the store is emptied rather than grown without end.
        if (sizes.size() >= 4096) sizes.clear();
        const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        sizes.insert(text, size);
        return size;
    }
    // What the size depends on besides the text: the font and the style.
    void changeEvent(QEvent *event) override {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
            sizes.clear();
            break;
        default:
            break;
        }
        QHeaderView::changeEvent(event);
    }

  private:
    mutable QHash<QString, QSize> sizes;
};

} // namespace

QHeaderView *UiGridHeader(Qt::Orientation orientation, QWidget *parent) {
    auto *header = new MeasuredHeader(orientation, parent);
    // As the view's own headers: a click selects the row or column, which shows in bold.
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    return header;
}
