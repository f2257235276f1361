#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/kit.h"
#include "ui/uistate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

QAbstractItemModel *LoadEditor() {
    KitInit();
    WDialogLoad(IDD_CPTEDIT);
    WDialogSelect(IDD_CPTEDIT);
    WGridRows(IDF_EDITGRID, 3);
    return static_cast<QTableView *>(UiCurrentField(IDF_EDITGRID)->widget)->model();
}

QTableView *ShowGrid(int dialogId, int fieldId, int rows) {
    KitInit();
    WDialogLoad(dialogId);
    WDialogSelect(dialogId);
    WGridRows(fieldId, rows);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
    return static_cast<QTableView *>(UiCurrentField(fieldId)->widget);
}

int ColumnsWidth(QTableView *view) {
    int total = 0;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        total += view->columnWidth(c);
    return total;
}

} // namespace

TEST(Grid, UntouchedNumbersComeBackAtFullPrecision) {
    LoadEditor();
    const double value = 3.14159265358979;
    WGridPutCellDouble(IDF_EDITGRID, 3, 2, value, "(F13.3)");
    std::string text;
    WGridGetCellString(IDF_EDITGRID, 3, 2, text);
    EXPECT_EQ(text, "3.142");
    double back = 0.0;
    WGridGetCellDouble(IDF_EDITGRID, 3, 2, back);
    EXPECT_EQ(back, value);
}

TEST(Grid, OnlyEditableColumnsTakeTypedText) {
    QAbstractItemModel *model = LoadEditor();
    WGridPutCellDouble(IDF_EDITGRID, 2, 1, 1.25, "(F13.3)");
    WGridPutCellDouble(IDF_EDITGRID, 3, 1, 2.5, "(F13.3)");
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(model->index(0, 1), "9", Qt::EditRole));
    ASSERT_TRUE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->setData(model->index(0, 2), " 6.5 ", Qt::EditRole));
    double depth = 0.0, qc = 0.0;
    WGridGetCellDouble(IDF_EDITGRID, 2, 1, depth);
    WGridGetCellDouble(IDF_EDITGRID, 3, 1, qc);
    EXPECT_EQ(depth, 1.25);
    EXPECT_EQ(qc, 6.5);
    model->setData(model->index(0, 2), "", Qt::EditRole);
    WGridGetCellDouble(IDF_EDITGRID, 3, 1, qc);
    EXPECT_EQ(qc, MissingValue);
}

// The import preview shows whole lines, however long, and heads its row labels.
TEST(Grid, PreviewShowsWholeLinesUnderALineHeading) {
    QTableView *view = ShowGrid(IDD_LOADCPTFILE, IDF_PREVIEWGRID, 3);
    std::string line;
    for (int i = 0; i < 32; ++i)
        line += "12.3456 ";
    WGridLabelColumn(IDF_PREVIEWGRID, 0, "Line");
    WGridPutCellString(IDF_PREVIEWGRID, 1, 1, "short");
    WGridPutCellString(IDF_PREVIEWGRID, 1, 2, line);
    QApplication::processEvents();
    EXPECT_GE(view->columnWidth(0),
              view->fontMetrics().horizontalAdvance(QString::fromStdString(line)));
    EXPECT_GT(view->horizontalHeader()->length(), view->viewport()->width());
    auto *corner = view->findChild<QAbstractButton *>();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->text(), "Line");
    EXPECT_GE(view->verticalHeader()->width(), view->fontMetrics().horizontalAdvance("Line"));
    WDialogHide();
}

// The point editor's columns fill the grid beside its scroll bar, and the point number
// shows once, in its own column.
TEST(Grid, EditorColumnsFitBesideTheScrollBar) {
    QTableView *view = ShowGrid(IDD_CPTEDIT, IDF_EDITGRID, 500);
    QApplication::processEvents();
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    EXPECT_LE(ColumnsWidth(view), view->viewport()->width());
    EXPECT_GE(ColumnsWidth(view), view->viewport()->width() - 5);
    // The narrow number column stays narrower than the value columns.
    EXPECT_LT(view->columnWidth(0), view->columnWidth(4));
    WDialogHide();
}
