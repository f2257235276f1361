#pragma once
#include "data/fixedarray.h"

// Automatic x ranges XDATAPILEMIN and XDATAPILEMAX of the five pile result panels showing
// plot ids TYPEID(1..5).
void CALCULATEMAXMINXPILEDATA(const Array1<int, 5> &TYPEID);
