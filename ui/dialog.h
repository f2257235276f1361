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

// A dialog of a tool names the tool's page as its owner: it is a child window of the tool
// window, stays above it and gives the focus back to it; otherwise it belongs to the main window.
void WDialogLoad(int dialogId, int ownerDialog = 0);
void WDialogSelect(int dialogId);
int WDialogCurrent();
// x, y in pixels on the screen; -1 centres the dialog on the window it belongs to.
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
// The text WDialogPutDouble shows for value in the field (the template's format), as trimmed.
std::string WDialogDoubleText(int field, double value);
// What a number field accepts: a finite number from minimum to maximum. The maximum may be
// left open (infinite) above a refused minimum; both open accept any finite number.
struct FieldLimits {
    int field;
    const char *label;
    double minimum, maximum;
    bool aboveMinimum; // the minimum itself is refused
};
// A setting with the field it is typed in.
struct SettingField {
    double *setting;
    FieldLimits limits;
};
// The message that refuses value for the field, such as "<label> must be greater than 0.";
// empty when the value is accepted.
std::string FieldRefusal(const FieldLimits &limits, double value);
// The message that refuses a range whose low end is not below its high end, naming both
// fields; empty when it is in order.
std::string RangeRefusal(const FieldLimits &low, double lowValue, const FieldLimits &high,
                         double highValue);
// Reads the field of the current dialog into value; returns the refusal, or empty text.
// Value is left alone when the field is refused.
std::string WDialogReadDouble(const FieldLimits &limits, double &value);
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
