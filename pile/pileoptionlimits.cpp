#include "pile/pileoptionlimits.h"
#include "data/variables.h"
#include "resources/resourceids.h"

namespace {
// Beyond these the fields' formats show asterisks, and the dialog could not read back what
// it stored.
constexpr double FACTORLARGEST = 1000.0, MODULUSLARGEST = 1e10;
// Deeper than any sounding.
constexpr double DEEPEST = 10000.0;
const char *SHAFT = "Partial Factor for Shaft Resistance, Fs";
const char *BASE = "Partial Factor for Base Resistance, Fb";
} // namespace

// Factors, moduli and the flexibility inputs divide or scale the capacities and settlements.
const SettingField PILEOPTIONLIMITS[PILEOPTIONINPUTS] = {
    {&FACTORSHAFT, {IDF_FACTORSHAFT, SHAFT, 0.0, FACTORLARGEST, true}},
    {&FACTORBASE, {IDF_FACTORBASE, BASE, 0.0, FACTORLARGEST, true}},
    {&FACTORTOTAL,
     {IDF_FACTORTOTAL, "Partial Factor for Total Resistance, Ft", 0.0, FACTORLARGEST, true}},
    {&PHISHAFT, {IDF_FACTORSHAFT, SHAFT, 0.0, FACTORLARGEST, true}},
    {&PHIBASE, {IDF_FACTORBASE, BASE, 0.0, FACTORLARGEST, true}},
    {&UNSUPPORTEDLENGTH,
     {IDF_UNSUPPORTEDLENGTH, "Unsupported Pile Length (m)", 0.0, DEEPEST, false}},
    {&PILEHEADDEPTH,
     {IDF_PILEHEADDEPTH, "Distance below the ground surface (m)", 0.0, DEEPEST, false}},
    {&PILEMS, {IDF_PILEMS, "Dimensionless Flexibility Factor, Ms", 0.0, FACTORLARGEST, true}},
    {&PILEKE, {IDF_PILEKE, "Effective Length Coefficient, Ke", 0.0, FACTORLARGEST, true}},
    {&PILEEB, {IDF_PILEEB, "Soil stiffness at pile base, Eb (kPa)", 0.0, MODULUSLARGEST, true}},
    {&PILELENGTH, {IDF_PILELENGTH, "Pile length for settlement, L (m)", 0.0, DEEPEST, false}},
    {&PILEE, {IDF_PILEMODULUS, "Pile Elastic Modulus, E (kPa)", 0.0, MODULUSLARGEST, true}},
};
