// Graphics fields: replay their display list and report exposure, size and the mouse.
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/uistate.h"

#include <QMouseEvent>
#include <QPaintEvent>

namespace {

class GraphicsField : public QWidget {
  public:
    GraphicsField(int dialogId, int fieldId, DisplayList *displayList, QWidget *parent)
        : QWidget(parent), dialog(dialogId), field(fieldId), list(displayList) {
        // paintEvent covers the whole widget in white before replaying, so Qt need not erase the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        DisplayListPaint(painter, *list, QRectF(rect()));
    }
    // Each time the field is shown it posts MsgPaint with its size in pixels, asking the program
    // to draw.
    void showEvent(QShowEvent *) override {
        KitMessage message = Base();
        message.Value1 = width();
        message.Value2 = height();
        UiPost(MsgPaint, message);
    }
    void resizeEvent(QResizeEvent *) override {
        // A resize before the field is first shown posts nothing; the show event reports the size
        // then.
        if (!isVisible()) return;
        KitMessage message = Base();
        message.Value1 = width();
        message.Value2 = height();
        UiPost(MsgResize, message);
    }
    void mousePressEvent(QMouseEvent *event) override { Mouse(MsgMouseDown, event); }
    void mouseReleaseEvent(QMouseEvent *event) override { Mouse(MsgMouseUp, event); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { Mouse(MsgDoubleClick, event); }

  private:
    int dialog, field;
    DisplayList *list;

    KitMessage Base() const {
        KitMessage message;
        message.SourceId = dialog;
        message.Target = 1;
        message.FieldId = field;
        return message;
    }
    void Mouse(int kind, QMouseEvent *event) {
        KitMessage message = Base();
        switch (event->button()) {
        case Qt::LeftButton:
            message.Value1 = MouseLeft;
            break;
        case Qt::RightButton:
            message.Value1 = MouseRight;
            break;
        // Any button other than left or right is reported as the middle one.
        default:
            message.Value1 = MouseMiddle;
        }
        QPoint p = event->position().toPoint();
        message.X = p.x();
        message.Y = p.y();
        // An empty widget would divide by zero; GraphicsX and GraphicsY then keep their defaults.
        if (width() > 0 && height() > 0) {
            message.GraphicsX = float(p.x()) / float(width());
            // Flipped so 0 is the bottom, as IGrArea measures y: in a field 200 high, a click at y
            // 150 gives 0.25.
            message.GraphicsY = 1.0f - float(p.y()) / float(height());
        }
        UiPost(kind, message);
    }
};

} // namespace

QWidget *UiCreateGraphicsField(UiDialog &dialog, UiField &field, QWidget *parent) {
    // The field and the widget hold the same display list: drawing calls record into it, and the
    // widget replays it.
    field.list = DisplayListNew();
    return new GraphicsField(dialog.id, field.id, field.list, parent);
}

QWidget *UiGraphicsWidget(int dialogId, int fieldId) {
    UiField *field = UiFindField(dialogId, fieldId);
    return field && field->kind == KindGraphics ? field->widget : nullptr;
}

DisplayList *UiGraphicsList(int dialogId, int fieldId) {
    UiField *field = UiFindField(dialogId, fieldId);
    return field && field->kind == KindGraphics ? field->list : nullptr;
}

// update only schedules a repaint, so many drawing calls cost one paint; non-graphics fields are
// ignored.
void UiGraphicsChanged(int dialogId, int fieldId) {
    if (QWidget *widget = UiGraphicsWidget(dialogId, fieldId)) widget->update();
}
