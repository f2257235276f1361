/*
 * Multiplier to store units: qc in kPa times 0.001, fs or u2 in MPa times 1000.
 */
#include "app/importunitfactor.h"

double IMPORTUNITFACTOR(PointValue kind, int unit) {
    if (kind == POINTDEPTH) return 1.0;
    if (kind == POINTQC) return unit == IMPORTKPA ? 0.001 : 1.0;
    return unit == IMPORTMPA ? 1000.0 : 1.0;
}
