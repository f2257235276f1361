#pragma once
// The units a file may give qc, fs and u2 in, as the import dialog's unit options number them.
#include "data/pointlimits.h"

constexpr int IMPORTMPA = 1;
constexpr int IMPORTKPA = 2;
// The factor that takes a value of that kind, given in unit, to the record store's: depths
// stay in m, qc goes to MPa, fs and u2 to kPa.
double IMPORTUNITFACTOR(PointValue kind, int unit);
