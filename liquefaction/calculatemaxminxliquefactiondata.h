#pragma once
#include "data/fixedarray.h"

// Automatic x range of the five cyclic liquefaction panels showing plot ids TYPEID(1..5): the ends
// of the tick set of each series' maximum.
void CALCULATEMAXMINXLIQUEFACTIONDATA(const Array1<int, 5> &TYPEID);
