#include "app/closecptdataeditdialog.h"
#include "app/calculatedisplaycptdata.h"
#include "app/putrecordlist.h"
#include "app/trimmedtext.h"
#include "data/variables.h"
#include "plots/plotcptdatatab1.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/numbers.h"

#include <limits>
#include <string>
#include <vector>

namespace {

const char *const COLUMNS[] = {"qc (MPa)", "fs (kPa)", "u2 (kPa)"};
// Refused cells named in full before the message only counts the rest.
constexpr size_t NAMED = 10;

// The grid returns an untouched cell at full precision; a cell left blank keeps the point's
// previous value. Returns the text of a cell that holds something else.
bool TakeCell(int column, int row, double &stored, std::string &refused) {
    constexpr double ANY = std::numeric_limits<double>::infinity();
    const FieldLimits number = {IDF_EDITGRID, COLUMNS[column - 3], -ANY, ANY, false};
    if (WGridReadCellDouble(IDF_EDITGRID, column, row, number, stored).empty()) return true;
    std::string text;
    WGridGetCellString(IDF_EDITGRID, column, row, text);
    refused = TRIMMEDTEXT(text);
    return refused.empty();
}

void ReportRefused(const std::vector<std::string> &cells) {
    if (cells.empty()) return;
    std::string message = "These cells do not hold a number; each point keeps its previous value:";
    for (size_t i = 0; i < cells.size() && i < NAMED; ++i)
        message += "\n" + cells[i];
    if (cells.size() > NAMED)
        message += "\nand " + IntegerToString(int(cells.size() - NAMED)) + " more.";
    WMessageBox(MessageOk, IconExclamation, 1, message, "TERVOX");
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
    CPTFILENAME(k).set(name);
    std::vector<std::string> refused;
    for (int j = 1; j <= p; ++j) {
        double *values[] = {&CPTQCALL(j, k), &CPTFSALL(j, k), &CPTFUALL(j, k)};
        for (int c = 0; c < 3; ++c) {
            std::string text;
            if (!TakeCell(c + 3, j, *values[c], text))
                refused.push_back("Point " + IntegerToString(j) + ", " + COLUMNS[c] + ": \"" +
                                  text + "\"");
        }
    }
    PUTRECORDLIST(k);
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
    ReportRefused(refused);
}
