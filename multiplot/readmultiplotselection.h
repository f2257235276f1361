#pragma once
#include <vector>

// From the controls of dialog 152, which is made current: stores the line type chosen for the
// record of the record combo and the check boxes of the record grid, and returns the ticked
// records in record order.
std::vector<int> READMULTIPLOTSELECTION();
