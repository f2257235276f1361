/*
 * Asks for a CPT text file through one of five type filters and reads up to MAXIMPORTLINES of its
 * lines into CPTLINETXT. It then shows those lines in a preview grid, with the column and unit
 * choices reset to their presets. A file that cannot be opened or fails part way is reported in a
 * message box, and no preview appears. The pick is remembered even on cancel, but IMPORTFILEPATH
 * changes only after a successful read.
 */
#include "app/opencptfile.h"
#include "app/nextcptfileline.h"
#include "app/opencpttextfile.h"
#include "data/inputpara.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/numbers.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// Grid line colour, packed as three bytes of 245 each.
constexpr int GRIDLINES = 245 + 256 * 245 + 65536 * 245;

const char *const filters[] = {"CPT File|*.txt|", "CPT File|*.DAT|", "CPT File|*.GEF|",
                               "CPT File|*.CSV|", "CPT File|*.COR|"};

// The number of lines read, or -1 when the file cannot be read, with why in problem.
int ReadPreviewLines(const std::string &path, std::string &problem) {
    std::ifstream in;
    problem = OPENCPTTEXTFILE(path, in);
    if (!problem.empty()) {
        problem = "cannot be read: " + problem;
        return -1;
    }
    std::string line;
    int n = 0;
    // Lines beyond MAXIMPORTLINES stay unread, and lines are stored from index 1.
    while (n < MAXIMPORTLINES && NEXTCPTFILELINE(in, line, problem))
        CPTLINETXT(++n).set(line);
    // The end of the file counts as success, even with zero lines; only a bad stream is an error.
    if (!in.bad()) return n;
    problem = "cannot be read at line " + IntegerToString(n + 1) + ": " + problem;
    return -1;
}

// The line as written, tabs as blanks and without trailing blanks: its own commas and
// semicolons show every empty field where the reader counts it.
std::string Shown(std::string line) {
    for (char &c : line)
        if (c == '\t') c = ' ';
    const size_t last = line.find_last_not_of(' ');
    // A line of only blanks becomes empty, and "1 2  " becomes "1 2".
    line.resize(last == std::string::npos ? 0 : last + 1);
    return line;
}

// The choices start from their presets on every preview.
void PutChoices() {
    std::vector<std::string> columns;
    for (int k = 1; k <= 8; ++k)
        columns.push_back("Column " + IntegerToString(k));
    const std::vector<std::string> units = {"MPa", "kPa"};
    // Depth, qc, fs and u2 default to columns 1 to 4, with qc, fs and u2 in the first unit, MPa.
    WDialogPutMenu(IDF_DEPTHCOLUMN, columns, 1);
    WDialogPutMenu(IDF_QCCOLUMN, columns, 2);
    WDialogPutMenu(IDF_FSCOLUMN, columns, 3);
    WDialogPutMenu(IDF_U2COLUMN, columns, 4);
    WDialogPutMenu(IDF_DEPTHUNIT, {"m"}, 1);
    WDialogPutMenu(IDF_QCUNIT, units, 1);
    WDialogPutMenu(IDF_FSUNIT, units, 1);
    WDialogPutMenu(IDF_U2UNIT, units, 1);
    WDialogPutInteger(IDF_STARTLINE, 1);
}

} // namespace

void OPENCPTFILE(int kind) {
    // The filter is filters[kind - 1], so only kinds 1 to 5 are taken.
    if (kind < 1 || kind > 5) return;
    std::string chosen = IMPORTPICKED.str();
    WSelectFile(filters[kind - 1], SelectFileAnyName | SelectFileFollow, chosen,
                "Input File for CPT Data");
    IMPORTPICKED.set(chosen);
    if (DialogInfo(InfoSetupExit) != CommonConfirmed) return;
    std::string problem;
    int n = ReadPreviewLines(chosen, problem);
    if (n < 0) {
        WMessageBox(MessageOk, IconExclamation, 1, chosen + " " + problem + ".", "TERVOX Tool");
        return;
    }
    IMPORTFILEPATH.set(chosen);
    WDialogLoad(IDD_LOADCPTFILE);
    WDialogSelect(IDD_LOADCPTFILE);
    PutChoices();
    WGridRows(IDF_PREVIEWGRID, n);
    WGridColourLines(IDF_PREVIEWGRID, GRIDLINES);
    WGridLabelColumn(IDF_PREVIEWGRID, 0, "Line");
    WDialogPutInteger(IDF_LINECOUNT, n);
    for (int i = 1; i <= n; ++i) {
        WGridLabelRow(IDF_PREVIEWGRID, i, IntegerToString(i));
        WGridPutCellString(IDF_PREVIEWGRID, 1, i, Shown(CPTLINETXT(i).str()));
    }
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
