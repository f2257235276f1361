#pragma once
// IMPORTERROR of a file that cannot be read, is empty or ends before the start line;
// IMPORTERRORTEXT then says so after the file's path.
constexpr int IMPORTREADERROR = 200;
// Reads the data lines of IMPORTFILEPATH from IMPORTSTARTLINE on into CPTDATAALL and returns
// their count; blank lines at the end of the file, and lines of commas or semicolons alone
// there, are not data lines. A line that cannot be read, or no data line at all, leaves
// IMPORTERROR > 0 with the line's number and text in IMPORTERRORLINE and IMPORTERRORTEXT.
// IMPORTPASTLIMIT tells whether the file holds data past the MAXIMPORTLINES lines read;
// IMPORTTEXTVALUE keeps the first text read in a chosen column, IMPORTEMPTYVALUE whether that
// first missing value was an empty field.
int READCPTDATAFILE();
