#include "pile/savepileoption.h"
#include "data/variables.h"
#include "pile/pileoptionlimits.h"
#include "pile/piletoe.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>
#include <vector>

namespace {

// The factors of the approach, then the fields every approach reads.
std::vector<PileOptionInput> Inputs(int approach) {
    std::vector<PileOptionInput> inputs;
    if (approach == 1)
        inputs = {OPTFACTORSHAFT, OPTFACTORBASE, OPTFACTORTOTAL};
    else if (approach == 2 || approach == 3)
        inputs = {OPTPHISHAFT, OPTPHIBASE};
    inputs.insert(inputs.end(), {OPTUNSUPPORTEDLENGTH, OPTPILEHEADDEPTH, OPTPILEMS, OPTPILEKE,
                                 OPTPILEEB, OPTPILELENGTH, OPTPILEE});
    return inputs;
}

// Why the settlement curve could not use the length read for the current record; empty when
// it can, or when the record is too short for any curve.
std::string LengthRefusal(const std::vector<PileOptionInput> &inputs,
                          const std::vector<double> &values) {
    if (CPTLINE < 2) return std::string();
    double length = PILELENGTH;
    for (size_t k = 0; k < inputs.size(); ++k)
        if (inputs[k] == OPTPILELENGTH) length = values[k];
    int toe = 0;
    return PILETOE(length, toe);
}

} // namespace

bool SAVEPILEOPTION() {
    WDialogSelect(IDD_PILEOPTION);
    int approach = 0;
    WDialogGetOption(IDF_DESIGNAPPROACH, approach);
    // A list without a choice (an approach outside the list) keeps the stored approach.
    if (approach < 1) approach = DESIGNAPPROACH;
    const std::vector<PileOptionInput> inputs = Inputs(approach);
    std::vector<double> values(inputs.size());
    for (size_t k = 0; k < inputs.size(); ++k) {
        const std::string refusal =
            WDialogReadDouble(PILEOPTIONLIMITS[inputs[k]].limits, values[k]);
        if (refusal.empty()) continue;
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    // A length the settlement curve could not use is refused here, where it is typed.
    const std::string noToe = LengthRefusal(inputs, values);
    if (!noToe.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, noToe, "TERVOX");
        return false;
    }
    DESIGNAPPROACH = approach;
    for (size_t k = 0; k < inputs.size(); ++k)
        *PILEOPTIONLIMITS[inputs[k]].setting = values[k];
    // The section holds the same modulus, so that the next fill of the section group keeps it.
    PILESECTIONDATA(1) = PILEE;
    return true;
}
