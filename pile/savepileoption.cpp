#include "pile/savepileoption.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>
#include <vector>

namespace {

struct Entry {
    int field;
    double *target;
    const char *label;
    bool factor; // divides or multiplies the capacities: above 0
};

const char *SHAFT = "Partial Factor for Shaft Resistance, Fs";
const char *BASE = "Partial Factor for Base Resistance, Fb";

// The factors of the approach, then the fields every approach reads.
std::vector<Entry> Entries(int approach) {
    std::vector<Entry> entries;
    if (approach == 1)
        entries = {
            {IDF_FACTORSHAFT, &FACTORSHAFT, SHAFT, true},
            {IDF_FACTORBASE, &FACTORBASE, BASE, true},
            {IDF_FACTORTOTAL, &FACTORTOTAL, "Partial Factor for Total Resistance, Ft", true}};
    else if (approach == 2 || approach == 3)
        entries = {{IDF_FACTORSHAFT, &PHISHAFT, SHAFT, true},
                   {IDF_FACTORBASE, &PHIBASE, BASE, true}};
    entries.insert(
        entries.end(),
        {{IDF_UNSUPPORTEDLENGTH, &UNSUPPORTEDLENGTH, "Unsupported Pile Length (m)", false},
         {IDF_PILEHEADDEPTH, &PILEHEADDEPTH, "Distance below the ground surface (m)", false},
         {IDF_PILEMS, &PILEMS, "Dimensionless Flexibility Factor, Ms", false},
         {IDF_PILEKE, &PILEKE, "Effective Length Coefficient, Ke", false},
         {IDF_PILEEB, &PILEEB, "Soil stiffness at pile base, Eb (kPa)", false},
         {IDF_PILELENGTH, &PILELENGTH, "Pile length for settlement, L (m)", false},
         {IDF_PILEMODULUS, &PILEE, "Pile Elastic Modulus, E (kPa)", false}});
    return entries;
}

std::string Refusal(const Entry &e, double value) {
    if (e.factor && !(value > 0.0)) return std::string(e.label) + " must be a number above 0.";
    if (!e.factor && !(value >= 0.0))
        return std::string(e.label) + " must be a number of 0 or more.";
    return std::string();
}

} // namespace

bool SAVEPILEOPTION() {
    WDialogSelect(IDD_PILEOPTION);
    int approach = 0;
    WDialogGetOption(IDF_DESIGNAPPROACH, approach);
    // A list without a choice (an approach outside the list) keeps the stored approach.
    if (approach < 1) approach = DESIGNAPPROACH;
    const std::vector<Entry> entries = Entries(approach);
    std::vector<double> values(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        WDialogGetDouble(entries[k].field, values[k]);
        const std::string refusal = Refusal(entries[k], values[k]);
        if (refusal.empty()) continue;
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    DESIGNAPPROACH = approach;
    for (size_t k = 0; k < entries.size(); ++k)
        *entries[k].target = values[k];
    // The section holds the same modulus, so that the next fill of the section group keeps it.
    PILESECTIONDATA(1) = PILEE;
    return true;
}
