#pragma once
// The message box of a failed import, naming the line that could not be read.
void SHOWIMPORTERROR();
