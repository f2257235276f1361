#pragma once
#include "data/fixedarray.h"

// Automatic x range of the five main plot columns showing plot ids TYPEID(1..5).
void CALCULATEMAXMINXDATA(const Array1<int, 5> &TYPEID);
