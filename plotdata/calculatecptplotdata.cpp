#include "plotdata/calculatecptplotdata.h"
#include "data/variables.h"

#include <algorithm>
#include <cmath>

namespace {

const RealPoints &ByMethod(const RealPoints &first, const RealPoints &second) {
    return LIQUEANALYSISMETHOD == 1 ? first : second;
}

// The array behind every id whose series is a plain copy.
const RealPoints &CopySource(int id) {
    switch (id) {
    case 4:
        return CPTQT;
    case 5:
        return CPTRF;
    case 6:
        return CPTSV;
    case 7:
        return CPTWU0;
    case 8:
        return CPTSVE;
    case 9:
        return CPTQQT;
    case 10:
        return CPTFR;
    case 11:
        return CPTIC;
    case 12:
        return CPTQTN;
    case 13:
        return CPTNN;
    case 15:
        return CPTVS;
    case 17:
        return CPTGAMMA;
    case 18:
        return CPTG0;
    case 19:
        return CPTKS;
    case 20:
        return CPTPHI;
    case 21:
        return CPTOCR;
    case 22:
        return CPTK0;
    case 23:
        return CPTDR;
    case 24:
        return CPTSU;
    case 25:
        return CPTST;
    case 26:
        return CPTFC;
    case 27:
        return CPTES;
    case 28:
        return CPTMS;
    case 29:
        return CPTKC;
    case 30:
        return CPTQTNCS;
    case 31:
        return CPTPSI;
    case 32:
        return ByMethod(CPTRD, CPTRDROB);
    case 33:
        return ByMethod(CPTCSR, CPTCSRROB);
    case 34:
        return CPTCN;
    case 35:
        return CPTCM;
    case 36:
        return CPTQC1N;
    case 37:
        return CPTDQC1N;
    case 38:
        return CPTQC1NCS;
    case 39:
        return CPTMSF;
    case 40:
        return CPTKSIGMA;
    case 41:
        return CPTCRRE;
    case 42:
        return ByMethod(CPTCRR, CPTCRRROB);
    case 43:
        return ByMethod(CPTFOS, CPTFOSROB);
    case 44:
        return CPTQCA;
    case 45:
        return CPTPILEALPHA;
    case 46:
        return CPTPILEKC;
    case 47:
        return CPTPILEFS;
    case 48:
        return CPTPILEFB;
    case 49:
        return CPTPILEFSULS;
    case 50:
        return CPTPILEFBULS;
    case 51:
        return CPTPILEULS;
    case 52:
        return CPTPILEFACTORED;
    case 53:
        return CPTPILEPARTIAL;
    case 54:
        return CPTPILEOVERALL;
    case 57:
        return CPTPEAKSURATIO;
    case 58:
        return CPTLIQUEFSURATIO;
    case 59:
        return CPTLIQUEFSU;
    case 60:
        return CPTKSSPRING;
    case 61:
        return CPTBQ;
    case 62:
        return CPTPC;
    case 63:
        return CPTCOHESION;
    default:
        return CPTCV; // id 64
    }
}

void Copy(std::span<float> x, int n, const RealPoints &source) {
    for (int i = 1; i <= n; ++i)
        x[i - 1] = static_cast<float>(source(i));
}

void FromIntegers(std::span<float> x, int n, const IntPoints &source) {
    for (int i = 1; i <= n; ++i)
        x[i - 1] = static_cast<float>(source(i));
}

// The measurement as recorded, blanked where its averaged value is out of range.
void Masked(std::span<float> x, int n, const RealPoints &averaged, const RealPoints &recorded,
            double lowest) {
    for (int i = 1; i <= n; ++i) {
        const double a = averaged(i);
        x[i - 1] = std::isnan(a) || a < lowest ? 0.0f : static_cast<float>(recorded(i));
    }
}

// Probability of liquefaction as a percentage.
void Percent(std::span<float> x, int n, const RealPoints &source) {
    for (int i = 1; i <= n; ++i)
        x[i - 1] = static_cast<float>(source(i)) * 100.0f;
}

// Index accumulated from each point to the last one, bottom up in one pass.
void SumToLast(std::span<float> x, int n, const RealPoints &source) {
    double sum = 0.0;
    for (int i = n; i >= 1; --i) {
        sum += source(i);
        x[i - 1] = static_cast<float>(sum);
    }
}

} // namespace

void CALCULATECPTPLOTDATA(std::span<float> X1DATA, int COUNT, int PLOTID) {
    if (PLOTID < 1 || PLOTID > 64) return;
    const int n = std::min({COUNT, MAXPOINTS, static_cast<int>(X1DATA.size())});
    if (n <= 0) return;
    switch (PLOTID) {
    case 1:
        return Masked(X1DATA, n, CPTQC, CPTQCIN, 0.0);
    case 2:
        return Masked(X1DATA, n, CPTFS, CPTFSIN, 0.0);
    case 3:
        return Masked(X1DATA, n, CPTFU, CPTFUIN, -1000.0);
    case 14:
        return FromIntegers(X1DATA, n, CPTSBTN);
    case 16:
        return FromIntegers(X1DATA, n, CPTN60);
    case 55:
        return Percent(X1DATA, n, ByMethod(CPTPL, CPTPLROB));
    case 56:
        return SumToLast(X1DATA, n, ByMethod(CPTPLI, CPTPLIROB));
    default:
        return Copy(X1DATA, n, CopySource(PLOTID));
    }
}
