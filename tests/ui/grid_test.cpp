#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/kit.h"
#include "ui/uistate.h"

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
