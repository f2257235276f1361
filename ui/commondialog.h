#pragma once
// Toolkit layer: common dialogs (file and colour pickers, message boxes), either the real
// modal dialogs or, for tests, scripted answers taken from queues.
#include <string>

// Flags of WSelectFile, to be added.
constexpr int SelectFileSave = 1;       // a save picker; otherwise an open picker
constexpr int SelectFileAskReplace = 2; // save: ask before replacing an existing file
constexpr int SelectFileAnyName = 8;    // open: accept a new name; save: add the extension
constexpr int SelectFileFollow = 32;    // the chosen file's folder becomes the current one
constexpr int SelectFileExisting = 128; // open: only an existing file

// Exit codes of the common dialogs.
constexpr int CommonConfirmed = 1; // a file or colour chosen, OK or Yes pressed
constexpr int CommonCancelled = 2; // cancelled, Cancel or No pressed
constexpr int CommonDeclined = 3;  // No pressed in a box that also has Cancel

// filter: pairs of description and patterns, each ended by "|": "CSV file|*.CSV|".
// name: the initial name in, the chosen full path out (unchanged when cancelled).
int WSelectFile(const std::string &filter, int flags, std::string &name, const std::string &title);
// colour: packed red + 256 green + 65536 blue, in and out (unchanged when cancelled).
int WSelectColour(int &colour, const std::string &title);

// Button sets and icons of WMessageBox.
constexpr int MessageOk = 0;
constexpr int MessageOkCancel = 1;
constexpr int MessageYesNo = 2;
constexpr int MessageYesNoCancel = 3;
constexpr int IconNone = 0;
constexpr int IconInformation = 1;
constexpr int IconQuestion = 2;
constexpr int IconExclamation = 3;
constexpr int IconStop = 4;
// defaultButton: 1 the first button, 2 the second, 3 the third. Returns CommonConfirmed for
// OK or Yes, CommonCancelled for Cancel (or No where there is no Cancel), CommonDeclined for
// No where there is a Cancel.
int WMessageBox(int buttons, int icon, int defaultButton, const std::string &text,
                const std::string &title);

// Codes of CommonDialogInfo and DialogInfo: the exit code of the last file picker, colour
// picker or message box, and of the last file picker or print set-up. 0 before any; any
// other code gives 0.
constexpr int InfoCommonExit = 15;
constexpr int InfoSetupExit = 4;
int CommonDialogInfo(int code);

// Scripted answers: with no answer queued a picker is cancelled, a message box takes its
// default button and the print set-up is confirmed, printing to a PDF file.
void CommonDialogsScripted(bool on);
bool CommonDialogsAreScripted();
void CommonDialogQueueFile(const std::string &path);
void CommonDialogQueueFileCancel();
void CommonDialogQueueColour(int red, int green, int blue);
void CommonDialogQueueColourCancel();
// 1 presses OK (or Yes), 0 Cancel (or No where there is no Cancel), 2 No (or Cancel where
// there is no No).
void CommonDialogQueueMessage(int answer);
// Text of the last message box shown, scripted or real; empty before any.
std::string CommonDialogLastMessage();
