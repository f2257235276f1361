#include "multiplot/multiplotparameter.h"

namespace {

using enum MultiPlotRule;

const MultiPlotParameter parameters[MULTIPLOTCOUNT] = {
    {"Tip resistance, qc (MPa)", "qc (MPa)", &CPTQCIN, nullptr, Positive},
    {"Friction resistance, fs (kPa)", "fs (kPa)", &CPTFSIN, nullptr, Positive},
    {"Pore water pressure, u2 (kPa)", "u2 (kPa)", &CPTFUIN, nullptr, PorePressure},
    {"Corrected tip resistance, qt (MPa)", "qt (MPa)", &CPTQT, nullptr, Copy},
    {"Friction Ratio, Rf (%)", "Rf (%)", &CPTRF, nullptr, Copy},
    {"Total vertical stress, Sv (kPa)", "Sv (kPa)", &CPTSV, nullptr, Copy},
    {"Groundwater pressure, u0 (kPa)", "u0 (kPa)", &CPTWU0, nullptr, Copy},
    {"Effective vertical stress, Sve (kPa)", "Sve (kPa)", &CPTSVE, nullptr, Copy},
    {"Normalised Cone Resistance, Qt1", "Qt1", &CPTQQT, nullptr, Copy},
    {"Normalised Friction Ratio, Fr (%)", "Fr (%)", &CPTFR, nullptr, Copy},
    {"Soil Behaviour Type Index, Ic", "Ic", &CPTIC, nullptr, Copy},
    {"Normalised Cone Resistance, Qtn", "Qtn", &CPTQTN, nullptr, Copy},
    {"Stress exponent, n", "n", &CPTNN, nullptr, Copy},
    {"Shear wave velocity, Vs (m/s)", "Vs (m/s)", &CPTVS, nullptr, Copy},
    {"SPT-N60 (blows/30cm)", "SPT-N60 (blows/30cm)", nullptr, &CPTN60, Integer},
    {"Total Soil Unit Weight, Gamma (kN/m^3)", "Gamma (kN/m^3)", &CPTGAMMA, nullptr, Copy},
    {"Small strain Shear Modulus, G0 (MPa)", "G0 (MPa)", &CPTG0, nullptr, Copy},
    {"Coefficient of Permeability, K (m/s)", "K (m/s)", &CPTKS, nullptr, Copy},
    {"Effective Friction Angle, Phi' (deg)", "Phi' (deg)", &CPTPHI, nullptr, Copy},
    {"Overconsolidation Ratio, OCR", "OCR", &CPTOCR, nullptr, Copy},
    {"In-Situ Stress Ratio, Ko", "Ko", &CPTK0, nullptr, Copy},
    {"Relative Density, Dr (%)", "Dr (%)", &CPTDR, nullptr, Copy},
    {"Undrained Shear Strength, su (kPa)", "su (kPa)", &CPTSU, nullptr, Copy},
    {"Sensitivity Ratio, St", "St", &CPTST, nullptr, Copy},
    {"Fines Content, Fc (%)", "Fc (%)", &CPTFC, nullptr, Copy},
    {"Young's Modulus, Es (MPa)", "Es (MPa)", &CPTES, nullptr, Copy},
    {"Constrained Modulus, M (MPa)", "M (MPa)", &CPTMS, nullptr, Copy},
    {"Horizontal Subgrade Modulus, Ks (MN/m^3)", "Ks (MN/m^3)", &CPTKSSPRING, nullptr, Copy},
    {"Preconsolidation Pressure, Pc' (kPa)", "Pc' (kPa)", &CPTPC, nullptr, Copy},
    {"Effective Cohesion, c' (kPa)", "c' (kPa)", &CPTCOHESION, nullptr, Copy},
    {"Coefficient of Consolidation, Cv (m^2/yr)", "cv' (m^2/yr)", &CPTCV, nullptr, Copy},
};

} // namespace

const MultiPlotParameter *MULTIPLOTPARAMETER(int INDEX) {
    if (INDEX < 1 || INDEX > MULTIPLOTCOUNT) return nullptr;
    return &parameters[INDEX - 1];
}
