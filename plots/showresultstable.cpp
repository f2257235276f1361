#include "plots/showresultstable.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/numbers.h"

#include <algorithm>
#include <vector>

void SHOWRESULTSTABLE(int DIALOG, int GRID, std::span<const ResultsColumn> COLUMNS, int SHADED,
                      const std::string &TITLE) {
    const int rows = std::clamp(CPTLINE, 0, MAXPOINTS);
    const int count = int(COLUMNS.size());
    WDialogLoad(DIALOG);
    WDialogSelect(DIALOG);
    WGridRows(GRID, rows);
    WGridColourLines(GRID, GraphicsRGB(246, 246, 246));
    if (!TITLE.empty()) WDialogTitle(TITLE);
    std::vector<int> kinds(COLUMNS.size(), GridDouble), widths;
    for (const ResultsColumn &column : COLUMNS)
        widths.push_back(column.width);
    WGridColumns(GRID, count, kinds, widths);
    for (int i = 1; i <= rows; ++i) {
        WGridLabelRow(GRID, i, IntegerToString(i, "(I4)"));
        for (int c = 1; c <= count; ++c) {
            const ResultsColumn &column = COLUMNS[std::size_t(c - 1)];
            WGridPutCellDouble(GRID, c, i, (*column.source)(i), column.format);
        }
    }
    const int shaded = GraphicsRGB(219, 219, 255), white = GraphicsRGB(255, 255, 255);
    for (int c = 1; c <= count; ++c) {
        WGridLabelColumn(GRID, c, COLUMNS[std::size_t(c - 1)].heading);
        WGridColourColumn(GRID, c, -1, c <= SHADED ? shaded : white);
    }
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
