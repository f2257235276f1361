#pragma once
// Toolkit layer: grids of the current dialog. Rows and columns count from 1.
#include "ui/dialog.h"

#include <string>
#include <vector>

enum GridKind { GridDouble = 1, GridInteger = 2, GridText = 3, GridCheckBox = 4 };

void WGridRows(int field, int rows);
int WGridRowCount(int field);
void WGridColumns(int field, int count, const std::vector<int> &kinds,
                  const std::vector<int> &widths);
void WGridLabelRow(int field, int row, const std::string &label);
void WGridLabelColumn(int field, int column, const std::string &heading);
void WGridColourLines(int field, int colour);
// Text colour -1 keeps the default.
void WGridColourColumn(int field, int column, int text, int background);
void WGridPutCellDouble(int field, int column, int row, double value, const std::string &format);
// Rows 1 to count of a column at once, all in one format.
void WGridPutColumnDouble(int field, int column, const double *values, int count,
                          const std::string &format);
void WGridPutCellInteger(int field, int column, int row, int value);
void WGridPutCellString(int field, int column, int row, const std::string &text);
void WGridPutCellCheckBox(int field, int column, int row, int state);
// States of WGridStateCell: a cell of an editable column is editable or read-only.
constexpr int CellEnabled = 1;
constexpr int CellReadOnly = 2;
void WGridStateCell(int field, int column, int row, int state);
void WGridGetCellDouble(int field, int column, int row, double &value);
// Reads a number cell as WDialogReadDouble reads a field; limits.field is not used.
std::string WGridReadCellDouble(int field, int column, int row, const FieldLimits &limits,
                                double &value);
void WGridGetCellString(int field, int column, int row, std::string &text);
void WGridGetCellCheckBox(int field, int column, int row, int &state);
// Option 2: CSV with the headings as the first line, written as it is made. False, with the
// problem, when the file cannot be written.
bool WGridSave(int field, const std::string &path, int option, std::string &problem);
