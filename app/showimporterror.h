#pragma once
// The message box of a failed import: the store is full, the file cannot be read, a value no
// point may take, or the line that could not be read, shown printable.
void SHOWIMPORTERROR();
