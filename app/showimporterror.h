#pragma once
// IMPORTERROR of an import refused because the store is full, and of one the user declined
// when asked to leave lines out; the latter has nothing left to say.
constexpr int IMPORTSTOREFULL = 300;
constexpr int IMPORTDECLINED = 400;
// The message box of a failed import: the store is full, the file cannot be read, a value no
// point may take, or the line that could not be read, shown printable.
void SHOWIMPORTERROR();
