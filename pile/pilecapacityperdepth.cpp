#include "pile/pilecapacityperdepth.h"
#include "data/variables.h"
#include "engine/getcptpilealpha.h"
#include "engine/getcptpilekc.h"
#include "pile/getcptpileqca.h"
#include "pile/pilestate.h"

#include <cmath>

namespace {

void UnitResistances(int n) {
    for (int i = 1; i <= n; ++i) {
        CPTQCA(i) = CPTQCA0(i);
        GETCPTPILEKC(PILEKCGROUP, CPTIC(i), CPTQCA0(i), CPTPILEKCA(i));
        double fsmax = 0.0;
        GETCPTPILEALPHA(PILECATEGORY, CPTIC(i), CPTQC0(i), CPTPILEALPHA(i), fsmax);
        const double fs = CPTQC0(i) * 1000.0 / CPTPILEALPHA(i);
        CPTPILEFS(i) = fs < fsmax ? fs : fsmax;
        CPTPILEFB(i) = CPTPILEKCA(i) * CPTQCA0(i) * 1000.0;
    }
}

// Whole intervals whose lower end lies below the level where the pile takes load count, each
// as the trapezoid of its two end values; the shaft is a running sum down the record.
void Capacities(int n, double perimeter, double area) {
    const double level = PILEHEADDEPTH + UNSUPPORTEDLENGTH;
    double shaft = 0.0;
    for (int i = 1; i <= n; ++i) {
        CPTPILETOTALFS(i) = 0.0;
        CPTPILETOTALFB(i) = 0.0;
        if (i > 1 && CPTDEPTH(i) > level) {
            const double dl = CPTDEPTH(i) - CPTDEPTH(i - 1);
            CPTPILETOTALFS(i) = (CPTPILEFS(i - 1) + CPTPILEFS(i)) * dl * perimeter * 0.5;
            CPTPILETOTALFB(i) = CPTPILEFB(i) * area;
        }
        shaft += CPTPILETOTALFS(i);
        const double qs = 0.001 * shaft, qb = 0.001 * CPTPILETOTALFB(i);
        CPTPILEFSULS(i) = qs;
        CPTPILEFBULS(i) = qb;
        CPTPILEULS(i) = qb + qs;
        CPTPILEFACTORED(i) = qb * PHIBASE + qs * PHISHAFT;
        CPTPILEPARTIAL(i) = qb / FACTORBASE + qs / FACTORSHAFT;
        CPTPILEOVERALL(i) = CPTPILEULS(i) / FACTORTOTAL;
        CPTPILEQA(i) =
            CPTPILEOVERALL(i) > CPTPILEPARTIAL(i) ? CPTPILEPARTIAL(i) : CPTPILEOVERALL(i);
    }
}

} // namespace

void PILECAPACITYPERDEPTH(double d1, double perimeter, double area) {
    const int n = CPTLINE;
    PILERUNDIAMETER = d1;
    // Tip resistances not above 0 count as 0; one that is not a number stays so.
    for (int i = 1; i <= n; ++i)
        CPTQC0(i) = CPTQC(i) > 0.0 || std::isnan(CPTQC(i)) ? CPTQC(i) : 0.0;
    GETCPTPILEQCA(n, CPTQC0.data(), CPTDEPTH.data(), d1, CPTQCA0.data());
    UnitResistances(n);
    Capacities(n, perimeter, area);
}
