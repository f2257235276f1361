#include "singleplot/singleplotheading.h"

namespace {

const char *const headings[43] = {"qc (MPa)",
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
                                  "SPT-N60",
                                  "Gamma (kN/m^3)",
                                  "G0 (MPa)",
                                  "K (m/s)",
                                  "Phi' (deg)",
                                  "OCR",
                                  "Ko",
                                  "Dr (%)",
                                  "Su (kPa)",
                                  "St",
                                  "Fc (%)",
                                  "Es (MPa)",
                                  "M (Mpa)",
                                  "Ks (MN/m^3)",
                                  "Bq",
                                  "Pc' (kPa)",
                                  "c' (kPa)",
                                  "Cv (m^2/yr)",
                                  "CN",
                                  "m",
                                  "qc1N",
                                  "dqc1N",
                                  "qc1Ncs",
                                  "MSF",
                                  "Ksigma",
                                  "CRRe",
                                  "CRR",
                                  "FOS-Liq"};

} // namespace

std::string SINGLEPLOTHEADING(int CODE) {
    return CODE >= 1 && CODE <= 43 ? headings[CODE - 1] : "";
}
