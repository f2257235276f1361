#pragma once
// The staged points must hold values that every way in accepts: depths zero or positive
// (downward from the surface, in file order, stepping back or not) and qc, fs and u2 within
// their limits, each taken from its chosen column and converted to the units of the record
// store. A missing-value marker written in a chosen column is refused in every unit, and so is
// text in place of a number or an empty field (NaN in CPTDATAALL), which is no reading either.
#include <string>
#include <vector>

// The rows 1..n of CPTDATAALL that hold a value no point may take, a missing-value marker or
// text, in file order; first receives the words that refuse the first such value, naming it
// as written in the file (text as IMPORTTEXTVALUE keeps it, or empty), its line and its limits in
// the file's unit. Only a refused value is put into words.
std::vector<int> CHECKIMPORTPOINTS(int n, std::string &first);
