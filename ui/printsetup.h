#pragma once
// Shared between the files of the toolkit layer only: the print set-up dialog.
#include <QPrinter>

// Shows the print set-up for printer; true when confirmed. Sets CommonDialogInfo(InfoSetupExit).
// Scripted runs confirm at once and print to "print.pdf" in the current directory.
bool UiPrintSetup(QPrinter &printer);
// The one printer of the run, whose set-up every print takes.
QPrinter &UiPrinter();
