#pragma once
// Toolkit layer: output of graphics fields to the clipboard, a printer and DXF files.
#include <string>
#include <string_view>

// Device of HardcopyDevice: a DXF drawing (R12 text).
constexpr int HardcopyDxf = 8;

// Puts the current area of the selected field on the clipboard as a bitmap when the name is
// blank; otherwise writes it to that image file. Nothing is redrawn: what the field holds.
void IGrSaveImage(std::string_view name);
// Shows the print set-up dialog; true when confirmed (CommonDialogInfo(InfoSetupExit) = 1).
bool WPrintImageOptions();
// Prints the current area of the selected field on one page under the job title, with the
// set-up of the last WPrintImageOptions; to "print.pdf" where no printer exists. A print to a
// file is written through IOsOpenOutput as it is made. False when the file printed to could not
// be written: file is then its name and problem why.
bool IGrPrintImage(std::string_view title, std::string &file, std::string &problem);
// kind 1 with device HardcopyDxf chooses DXF output for the next IGrHardcopy.
void HardcopyDevice(int kind, int device);
// A file name starts capturing everything drawn into that file; "S" ends the capture and
// writes the file, replacing an earlier one.
void IGrHardcopy(std::string_view command);
// Why the file of the last capture was not written; empty when it was.
std::string HardcopyProblem();
