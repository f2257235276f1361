#pragma once
// Asks whether to import the n staged data lines without the rows that hold a value no point
// may take (CHECKIMPORTPOINTS), first saying why the first of them is refused. True for Yes.
#include <string>
#include <vector>

bool ASKTOLEAVEOUTLINES(int n, const std::vector<int> &rows, const std::string &first);
