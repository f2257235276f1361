#pragma once
// Toolkit layer: dialogs built from templates, their fields and grids.
#include <string>
#include <vector>

constexpr int ShowModeless = 2;
constexpr int ShowSemiModeless = 3;
constexpr int FieldDisabled = 0;
constexpr int FieldEnabled = 1;
constexpr int FieldHidden = 2;
constexpr double MissingValue = -999.0;

void WDialogLoad(int dialogId);
void WDialogSelect(int dialogId);
int WDialogCurrent();
// x, y in pixels on the screen; -1 centres the dialog on the main window.
void WDialogShow(int x, int y, int focusField, int mode);
void WDialogHide();
bool WDialogVisible(int dialogId);
// identifier 0 sets the text; any other value clears the title and keeps the bar.
void WDialogTitle(const std::string &title, int identifier = 0);
std::string WDialogGetTitle();
// Width and height in dialog units; a negative value keeps that dimension.
void WDialogSizePos(int width, int height, int x, int y);
void WDialogFieldState(int field, int state);
// Codes of DialogInfo: InfoSetupExit and InfoCommonExit (the exit codes of the common
// dialogs, ui/commondialog.h), and the screen position of the current dialog.
constexpr int InfoDialogScreenX = 16;
constexpr int InfoDialogScreenY = 17;
int DialogInfo(int code);
// Codes of DialogFieldInfo: the field's position within its dialog and its size, pixels.
constexpr int InfoFieldX = 1;
constexpr int InfoFieldY = 2;
constexpr int InfoFieldWidth = 3;
constexpr int InfoFieldHeight = 4;
int DialogFieldInfo(int field, int code);

void WDialogPutInteger(int field, int value);
void WDialogGetInteger(int field, int &value);
void WDialogPutDouble(int field, double value, const std::string &format = "");
void WDialogGetDouble(int field, double &value);
void WDialogPutString(int field, const std::string &text);
void WDialogGetString(int field, std::string &text);
void WDialogPutCheckBox(int field, int state);
void WDialogGetCheckBox(int field, int &state);
// Radio groups are named by their first button; index counts from 1.
void WDialogPutRadioButton(int field);
void WDialogGetRadioButton(int firstField, int &index);
// Combo and list fields: entries and the 1-based selection (0: none).
void WDialogPutMenu(int field, const std::vector<std::string> &entries, int selected);
void WDialogPutOption(int field, int selected);
void WDialogGetOption(int field, int &selected);
void WDialogColour(int field, int colour);
void WDialogPutImage(int field, int bitmapId);
void WDialogTreeClear(int field);
void WDialogTreeInsert(int field, int parentItem, int item, const std::string &text);
void WDialogTreeExpand(int field, int item);
void WDialogGetTreeView(int field, int &item);
// What the user sees in a field, for checks.
std::string WDialogFieldText(int dialogId, int field);
