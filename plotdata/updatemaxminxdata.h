#pragma once
#include "data/fixedarray.h"

// Snaps each main plot column's range to the tick set of its stored maximum.
void UPDATEMAXMINXDATA(const Array1<int, 5> &TYPEID);
