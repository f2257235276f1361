#include "engine/cptstresses.h"
#include "data/variables.h"

namespace {

void ConeResistance(int I) {
    const double qc = CPTQC(I);
    const double qt = qc < 0.0 ? 0.0 : qc + (1.0 - ARF) * CPTFU(I) * 0.001;
    CPTQT(I) = qt > 0.0 ? qt : 0.0;
    CPTRF(I) = CPTQT(I) > 0.0 ? 100.0 * (CPTFS(I) * 0.001) / CPTQT(I) : 0.0;
}

// Built point by point: each interval carries the unit weight of the point below it.
void TotalStress(int I) {
    CPTGM(I) = GAMMASOIL;
    if (I == 1) {
        CPTSV(I) = CPTDEPTH(I) * CPTGM(I);
        return;
    }
    CPTSV(I) = CPTSV(I - 1) + (CPTDEPTH(I) - CPTDEPTH(I - 1)) * CPTGM(I);
}

double ExcavatedStress(double z) {
    const double zc = LIQUECUTDEPTH;
    const double zw = WATERDEPTH;
    if (zw >= zc) return z <= zc ? 0.0 : (z - zc) * GAMMASOIL;
    if (z <= zw) return 0.0;
    if (z <= zc) return (z - zw) * GAMMAWATER;
    return (zc - zw) * GAMMAWATER + (z - zc) * GAMMASOIL;
}

// Any ground condition other than filling or excavation counts as flat ground.
double GroundConditionStress(int I) {
    if (LIQUEANALYSISOPTION == 2) return CPTSV(I) + FILLHEIGHT * FILLGAMMA;
    if (LIQUEANALYSISOPTION == 3) return ExcavatedStress(CPTDEPTH(I));
    return CPTSV(I);
}

} // namespace

void CPTSTRESSES(int I) {
    ConeResistance(I);
    TotalStress(I);
    CPTSV0(I) = GroundConditionStress(I);
    const double z = CPTDEPTH(I);
    CPTWU0(I) = z > WATERDEPTH ? (z - WATERDEPTH) * GAMMAWATER : 0.0;
    CPTSVE(I) = CPTSV(I) - CPTWU0(I);
    CPTSVE0(I) = CPTSV0(I) - CPTWU0(I);
}
