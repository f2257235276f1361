#include "plots/plotaxistitle.h"
#include "data/variables.h"

namespace {

const char *const titles[64] = {
    "qc (MPa)",
    "fs (kPa)",
    "u2 (kPa)",
    "qt (MPa)",
    "Rf (%)",
    "Sv (kPa)",
    "u0 (kPa)",
    "Sve (kPa)",
    "Qt1",
    "Fr (%)",
    "Ic",
    "Qtn",
    "n",
    "SBTn",
    "Vs (m/s)",
    "SPT-N60 (blows/30cm)",
    "Gamma (kN/m^3)",
    "G0 (MPa)",
    "K (m/s)",
    "Phi' (deg)",
    "OCR",
    "Ko",
    "Dr (%)",
    "su (kPa)",
    "St",
    "Fc (%)",
    "Es (MPa)",
    "M (MPa)",
    "Kc",
    "Qtncs",
    "Psi",
    "Rd",
    "CSR",
    "CN",
    "m",
    "qc1N",
    "dqc1N",
    "qc1Ncs",
    "MSF",
    "Ksigma",
    "CRRe",
    "CRR",
    "FOS",
    "qca (MPa)",
    "Alpha",
    "Kc",
    "fs (kPa)",
    "fb (kPa)",
    "Qs (kN)",
    "Qb (kN)",
    "Capacity - ULS (kN)",
    "Qa-partial (kN)",
    "Qa-overall (kN)",
    "Qa-Overall (kN)",
    "PL",
    "",
    "",
    "",
    "",
    "Ks (MN/m^3)",
    "Bq",
    "Pc' (kPa)",
    "c' (kPa)",
    "cv' (m^2/yr)",
};

} // namespace

std::string PLOTAXISTITLE(int PLOTID) {
    if (PLOTID < 1 || PLOTID > 64) return std::string();
    if (PLOTID == 52 && DESIGNAPPROACH != 1) return "Rd,g (kN)";
    return titles[PLOTID - 1];
}
