#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/kit.h"
#include "ui/uistate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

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

// A column widens to show its widest number and its heading whole, both measured in the
// grid's font; the widest number is the lowest or the highest, whatever rows lie between.
TEST(Grid, ColumnsWidenToTheirNumbersAndHeadings) {
    QTableView *view = ShowGrid(IDD_SINGLEPLOT, IDF_SINGLEGRID, 4);
    const int before = view->columnWidth(1);
    const double values[4] = {0.0, 113096.125, -2.5, 93264.984};
    WGridPutColumnDouble(IDF_SINGLEGRID, 2, values, 4, "(F13.3)");
    QApplication::processEvents();
    const QFontMetrics &metrics = view->fontMetrics();
    EXPECT_GT(view->columnWidth(1), before);
    EXPECT_GE(view->columnWidth(1), metrics.horizontalAdvance("113096.125") + 4);
    WGridPutCellDouble(IDF_SINGLEGRID, 1, 3, -12345678.5, "(F13.3)");
    QApplication::processEvents();
    EXPECT_GE(view->columnWidth(0), metrics.horizontalAdvance("-12345678.500") + 4);
    const std::string heading = "A heading wider than any of the numbers";
    WGridLabelColumn(IDF_SINGLEGRID, 2, heading);
    QApplication::processEvents();
    EXPECT_GE(view->columnWidth(1),
              UiHeadingSize(view->horizontalHeader(), 1, QString::fromStdString(heading)).width());
    EXPECT_TRUE(UiCutTexts(view->window()).empty());
    WDialogHide();
}

// The heading row grows to the lines the widest wrapped heading takes, once a batch of
// headings is in, and shrinks back when none wraps.
TEST(Grid, HeadingRowTakesTheLinesOfItsWidestWrappedHeading) {
    QTableView *view = ShowGrid(IDD_CPTEDIT, IDF_EDITGRID, 3);
    QHeaderView *header = view->horizontalHeader();
    const int line = header->fontMetrics().lineSpacing();
    std::string words = "Heading";
    for (int i = 0; i < 30; ++i)
        words += " of words";
    ASSERT_GT(header->fontMetrics().horizontalAdvance(QString::fromStdString(words)),
              2 * view->viewport()->width());
    WGridLabelColumn(IDF_EDITGRID, 1, "Depth");
    WGridLabelColumn(IDF_EDITGRID, 2, words);
    QApplication::processEvents();
    EXPECT_GE(header->minimumHeight(), 3 * line + 8);
    WGridLabelColumn(IDF_EDITGRID, 2, "qc");
    QApplication::processEvents();
    EXPECT_LT(header->minimumHeight(), 2 * line + 8);
    WDialogHide();
}

// The widest text decides a column's width however the column was filled: an infinite value
// shows narrower than the numbers below it, a value that is not a number put first must not hide
// the numbers after it, and texts are measured each.
TEST(Grid, ColumnsWidenPastNonFiniteValuesAndToTheirTexts) {
    QTableView *view = ShowGrid(IDD_SINGLEPLOT, IDF_SINGLEGRID, 4);
    const double values[4] = {0.0, 12.5, 192863.0, std::numeric_limits<double>::infinity()};
    WGridPutColumnDouble(IDF_SINGLEGRID, 2, values, 4, "(F13.3)");
    const double depths[4] = {std::nan(""), 1.0, 1234567.5, 2.0};
    WGridPutColumnDouble(IDF_SINGLEGRID, 1, depths, 4, "(F13.3)");
    const QString name = "Site_South_Quay_Wall_CPTU_0042_Rev2";
    WGridPutCellString(IDF_SINGLEGRID, 1, 4, name.toStdString());
    QApplication::processEvents();
    const QFontMetrics &metrics = view->fontMetrics();
    EXPECT_GE(view->columnWidth(1), metrics.horizontalAdvance("192863.000") + 4);
    EXPECT_GE(view->columnWidth(0), metrics.horizontalAdvance("1234567.500") + 4);
    EXPECT_GE(view->columnWidth(0), metrics.horizontalAdvance(name) + 4);
    EXPECT_TRUE(UiCutTexts(view->window()).empty());
    WDialogHide();
}

// The wick drain results show every column at the table's own size: no sideways scrolling.
TEST(Grid, WickResultsFitTheirTemplateWidth) {
    const int rows = 1001;
    QTableView *view = ShowGrid(IDD_WICKDRAINTABLE, IDF_WICKTABLEGRID, rows);
    for (int i = 1; i <= rows; ++i) {
        const double year = (i - 1) * 0.01;
        WGridLabelRow(IDF_WICKTABLEGRID, i, std::to_string(i));
        WGridPutCellDouble(IDF_WICKTABLEGRID, 1, i, year, "(F13.3)");
        WGridPutCellDouble(IDF_WICKTABLEGRID, 2, i, year * 12.0, "(F13.3)");
        WGridPutCellDouble(IDF_WICKTABLEGRID, 3, i, year * 365.0, "(F13.3)");
        WGridPutCellDouble(IDF_WICKTABLEGRID, 4, i, 100.0 * i / rows, "(F13.3)");
        WGridPutCellDouble(IDF_WICKTABLEGRID, 5, i, 100.0 * i / rows, "(F13.3)");
    }
    QApplication::processEvents();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(UiCutTexts(view->window()).empty());
    WDialogHide();
}

// The grid keeps numbers and formats them when asked: what the view shows, what is read and
// what is saved must be the text of the format each cell was put with, even where formats mix
// in one column, and a cell overwritten with another kind must show the new kind.
TEST(Grid, CellsShowTheTextOfTheFormatTheyWerePutWith) {
    QAbstractItemModel *model = LoadEditor();
    WGridPutCellDouble(IDF_EDITGRID, 2, 1, 1234.5678, "(F13.3)");
    WGridPutCellDouble(IDF_EDITGRID, 2, 2, 1.234e-5, "(ES12.2)");
    WGridPutCellDouble(IDF_EDITGRID, 2, 3, 2.0, "(F13.3)");
    WGridPutCellInteger(IDF_EDITGRID, 3, 1, -17);
    WGridPutCellDouble(IDF_EDITGRID, 3, 2, 9.5, "(F13.3)");
    WGridPutCellString(IDF_EDITGRID, 3, 2, "text");
    WGridPutCellInteger(IDF_EDITGRID, 3, 3, 4);
    WGridPutCellDouble(IDF_EDITGRID, 3, 3, 0.5, "(F6.1)");
    const char *shown[3][2] = {{"1234.568", "-17"}, {"1.23E-05", "text"}, {"2.000", "0.5"}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 2; c <= 3; ++c) {
            std::string text;
            WGridGetCellString(IDF_EDITGRID, c, r, text);
            EXPECT_EQ(text, shown[r - 1][c - 2]) << "row " << r << " column " << c;
            EXPECT_EQ(model->data(model->index(r - 1, c - 1), Qt::DisplayRole).toString(),
                      QString(shown[r - 1][c - 2]));
        }
    }
    double value = 0.0;
    WGridGetCellDouble(IDF_EDITGRID, 3, 1, value);
    EXPECT_EQ(value, -17.0);
    WGridGetCellDouble(IDF_EDITGRID, 2, 2, value);
    EXPECT_EQ(value, 1.234e-5);
}

// The grid paints its cells itself, for speed: they must look exactly as the style paints
// them, plain, coloured, read-only, selected and current, with text left and right, a text cut
// by a narrowed column, and in a view that is disabled.
TEST(Grid, CellsLookAsTheStylePaintsThem) {
    QTableView *view = ShowGrid(IDD_CPTEDIT, IDF_EDITGRID, 4);
    const double values[4] = {0.02, 113096.125, -2.5, 93264.984};
    WGridPutColumnDouble(IDF_EDITGRID, 2, values, 4, "(F13.3)");
    WGridPutCellInteger(IDF_EDITGRID, 1, 2, 17);
    WGridPutCellString(IDF_EDITGRID, 3, 1, "Site_South_Quay_Wall_CPTU_0042_Rev2");
    WGridPutCellString(IDF_EDITGRID, 4, 3, "text");
    WGridColourColumn(IDF_EDITGRID, 5, GraphicsRGB(200, 0, 0), GraphicsRGB(210, 230, 255));
    WGridPutCellDouble(IDF_EDITGRID, 5, 4, 6.9, "(F13.3)");
    WGridStateCell(IDF_EDITGRID, 4, 2, CellReadOnly);
    QApplication::processEvents();
    view->setColumnWidth(2, 40);
    view->selectionModel()->select(view->model()->index(1, 2), QItemSelectionModel::Select);
    view->setCurrentIndex(view->model()->index(2, 1));
    QStyledItemDelegate style;
    QAbstractItemDelegate *own = view->itemDelegate();
    const auto compare = [&] {
        const QImage ours = view->viewport()->grab().toImage();
        view->setItemDelegate(&style);
        const QImage theirs = view->viewport()->grab().toImage();
        view->setItemDelegate(own);
        EXPECT_TRUE(ours == theirs);
    };
    compare();
    view->setEnabled(false);
    compare();
    WDialogHide();
}
