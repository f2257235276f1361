#include "app/closecptdataeditdialog.h"
#include "app/calculatedisplaycptdata.h"
#include "app/putrecordlist.h"
#include "data/pointlimits.h"
#include "data/variables.h"
#include "plots/panelrecordname.h"
#include "plots/plotcptdatatab1.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/numbers.h"
#include "ui/trimmedtext.h"

#include <string>
#include <vector>

namespace {

// Refused cells named in full before the message only counts the rest.
constexpr size_t NAMED = 10;

FieldLimits Limits(PointValue kind) {
    const PointLimit &l = POINTLIMITS[kind];
    return {IDF_EDITGRID, l.label, l.minimum, l.maximum, false};
}

// The grid returns an untouched cell at full precision; a cell left blank keeps the point's
// previous value. A cell is read with the limits of import and the project file; returns the
// text of a cell that holds something else.
bool TakeCell(PointValue kind, int row, double &stored, std::string &refused) {
    const int column = kind + 2;
    if (WGridReadCellDouble(IDF_EDITGRID, column, row, Limits(kind), stored).empty()) return true;
    std::string text;
    WGridGetCellString(IDF_EDITGRID, column, row, text);
    refused = TRIMMEDTEXT(text);
    return refused.empty();
}

void ReportRefused(const std::vector<std::string> &cells) {
    if (cells.empty()) return;
    std::string message =
        "These cells do not hold a number that a point may take; each point keeps its previous "
        "value:";
    for (size_t i = 0; i < cells.size() && i < NAMED; ++i)
        message += "\n" + cells[i];
    if (cells.size() > NAMED)
        message += "\nand " + IntegerToString(int(cells.size() - NAMED)) + " more.";
    // Each column's limits, in the words that refuse a value beyond them.
    message += "\n";
    for (int kind = POINTQC; kind < POINTVALUES; ++kind)
        message += "\n" + FieldRefusal(Limits(PointValue(kind)), 2.0 * POINTLIMITS[kind].maximum);
    WMessageBox(MessageOk, IconExclamation, 1, message, "TERVOX");
}

// A name typed blank would leave the record's list entry without one: the record keeps its name,
// and the user hears why once the points are in.
bool NameRefused(int k, const std::string &name) {
    return TRIMMEDTEXT(name).empty() && !CPTFILENAME(k).blank();
}

void ReportNameRefused(int k) {
    WMessageBox(MessageOk, IconExclamation, 1,
                "CPT File Name must not be blank; the record keeps its name \"" +
                    PANELRECORDNAME(k) + "\".",
                "TERVOX");
}

} // namespace

void CLOSECPTDATAEDITDIALOG() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    int p = CPTLINEALL(k);
    CPTLINE = p;
    WDialogSelect(IDD_CPTEDIT);
    std::string name;
    WDialogGetString(IDF_EDITNAME, name);
    // A name left as shown keeps its bytes, whatever code page they were written in.
    const bool nameRefused = NameRefused(k, name);
    if (!nameRefused && name != PANELRECORDNAME(k)) CPTFILENAME(k).set(name);
    std::vector<std::string> refused;
    for (int j = 1; j <= p; ++j) {
        double *values[] = {&CPTQCALL(j, k), &CPTFSALL(j, k), &CPTFUALL(j, k)};
        for (int kind = POINTQC; kind < POINTVALUES; ++kind) {
            std::string text;
            if (!TakeCell(PointValue(kind), j, *values[kind - POINTQC], text))
                refused.push_back("Point " + IntegerToString(j) + ", " + POINTLIMITS[kind].label +
                                  ": \"" + text + "\"");
        }
    }
    PUTRECORDLIST(k);
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
    ReportRefused(refused);
    if (nameRefused) ReportNameRefused(k);
}
