/*
 * Fills a results grid one column per array. Each column is typed from whether it has a real
 * source or an integer array. Rows are numbered 1..CPTLINE, and the first SHADED columns get a
 * tinted background to mark them as inputs.
 */
#include "plots/fillresultsgrid.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/numbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Real columns go in as one block with their format. Integer columns are written cell by cell from
// the array's entries 1..rows.
void PutColumn(int GRID, int c, const ResultsColumn &column, int rows) {
    if (column.source) {
        WGridPutColumnDouble(GRID, c, column.source->data(), rows, column.format);
        return;
    }
    for (int i = 1; i <= rows; ++i)
        WGridPutCellInteger(GRID, c, i, (*column.integer)(i));
}

} // namespace

void FILLRESULTSGRID(int GRID, std::span<const ResultsColumn> COLUMNS, int SHADED) {
    // Clamping keeps rows inside the arrays: a negative CPTLINE gives an empty grid, and a larger
    // one stops at MAXPOINTS.
    const int rows = std::clamp(CPTLINE, 0, MAXPOINTS);
    const int count = int(COLUMNS.size());
    WGridRows(GRID, rows);
    WGridColourLines(GRID, GraphicsRGB(246, 246, 246));
    std::vector<int> kinds, widths;
    for (const ResultsColumn &column : COLUMNS) {
        kinds.push_back(column.source ? GridDouble : GridInteger);
        widths.push_back(column.width);
    }
    WGridColumns(GRID, count, kinds, widths);
    for (int i = 1; i <= rows; ++i)
        WGridLabelRow(GRID, i, IntegerToString(i, "(I4)"));
    for (int c = 1; c <= count; ++c)
        PutColumn(GRID, c, COLUMNS[std::size_t(c - 1)], rows);
    const int shaded = GraphicsRGB(219, 219, 255), white = GraphicsRGB(255, 255, 255);
    for (int c = 1; c <= count; ++c) {
        WGridLabelColumn(GRID, c, COLUMNS[std::size_t(c - 1)].heading);
        WGridColourColumn(GRID, c, -1, c <= SHADED ? shaded : white);
    }
}
