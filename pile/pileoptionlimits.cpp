#include "pile/pileoptionlimits.h"
#include "data/pointlimits.h"
#include "data/variables.h"
#include "resources/resourceids.h"

namespace {
// Beyond these the fields' formats show asterisks, and the dialog could not read back what
// it stored.
constexpr double FACTORLARGEST = 1000.0, MODULUSLARGEST = 1e10;
// The least that a pile or a soil shows; anything nearer 0 turns a quotient into asterisks.
constexpr double FACTORLEAST = 0.01, MODULUSLEAST = 1.0;
constexpr const char *SHAFT = "Partial Factor for Shaft Resistance, Fs";
constexpr const char *BASE = "Partial Factor for Base Resistance, Fb";
} // namespace

// Factors and moduli divide the capacities and settlements. Ms and Ke only scale them, so 0
// stands: a rigid shaft, and no shortening while the shaft alone carries the load.
const SettingField PILEOPTIONLIMITS[PILEOPTIONINPUTS] = {
    {&FACTORSHAFT, {IDF_FACTORSHAFT, SHAFT, FACTORLEAST, FACTORLARGEST, false}},
    {&FACTORBASE, {IDF_FACTORBASE, BASE, FACTORLEAST, FACTORLARGEST, false}},
    {&FACTORTOTAL,
     {IDF_FACTORTOTAL, "Partial Factor for Total Resistance, Ft", FACTORLEAST, FACTORLARGEST,
      false}},
    {&PHISHAFT, {IDF_FACTORSHAFT, SHAFT, FACTORLEAST, FACTORLARGEST, false}},
    {&PHIBASE, {IDF_FACTORBASE, BASE, FACTORLEAST, FACTORLARGEST, false}},
    {&UNSUPPORTEDLENGTH,
     {IDF_UNSUPPORTEDLENGTH, "Unsupported Pile Length (m)", 0.0, DEEPEST, false}},
    {&PILEHEADDEPTH,
     {IDF_PILEHEADDEPTH, "Distance below the ground surface (m)", 0.0, DEEPEST, false}},
    {&PILEMS, {IDF_PILEMS, "Dimensionless Flexibility Factor, Ms", 0.0, FACTORLARGEST, false}},
    {&PILEKE, {IDF_PILEKE, "Effective Length Coefficient, Ke", 0.0, FACTORLARGEST, false}},
    {&PILEEB,
     {IDF_PILEEB, "Soil stiffness at pile base, Eb (kPa)", MODULUSLEAST, MODULUSLARGEST, false}},
    {&PILELENGTH, {IDF_PILELENGTH, "Pile length for settlement, L (m)", 0.0, DEEPEST, true}},
    {&PILEE,
     {IDF_PILEMODULUS, "Pile Elastic Modulus, E (kPa)", MODULUSLEAST, MODULUSLARGEST, false}},
};
