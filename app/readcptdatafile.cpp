#include "app/readcptdatafile.h"
#include "app/blankseparators.h"
#include "app/cptdatafields.h"
#include "app/importlimittext.h"
#include "app/nextcptfileline.h"
#include "app/opencpttextfile.h"
#include "app/readcptdataline.h"
#include "app/separatorsendlines.h"
#include "data/inputpara.h"
#include "ui/numbers.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Unreadable(int line, const std::string &why) {
    IMPORTERROR = IMPORTREADERROR;
    IMPORTERRORLINE = line;
    IMPORTERRORTEXT.set(why);
    return 0;
}

// A blank line among the data lines cannot be read: value 1 is missing.
int BlankLine(int line) {
    IMPORTERROR = ErrEndOfText;
    IMPORTERRORLINE = line;
    IMPORTERRORTEXT.clear();
    return 0;
}

// A start line after the last line read: where the file ends, or that it was read no further.
int PastTheEnd(int lines) {
    const std::string start = ", before the start line " + IntegerToString(IMPORTSTARTLINE);
    if (IMPORTPASTLIMIT)
        return Unreadable(IMPORTSTARTLINE,
                          "is read only as far as line " + IMPORTLIMITTEXT() + start);
    return Unreadable(IMPORTSTARTLINE, "ends at line " + IntegerToString(lines) + start);
}

// Whether the file goes on with a line that holds something; blank lines and a read error
// past the lines read say nothing about the data.
bool MoreData(std::istream &in) {
    std::string line, problem;
    while (NEXTCPTFILELINE(in, line, problem))
        if (!BLANKSEPARATORS(line).empty()) return true;
    return false;
}

// Keeps the first missing value of a chosen column, text as written or that it is empty, for
// the words that leave its line out; a column that is not chosen may miss a value on every
// line.
void KeepMissingValue(const std::string &line, bool ended, const double (&values)[8]) {
    if (!IMPORTTEXTVALUE.blank() || IMPORTEMPTYVALUE) return;
    for (int kind = 1; kind <= 4; ++kind) {
        const size_t column = size_t(IMPORTCOLUMN(kind) - 1);
        if (!std::isnan(values[column])) continue;
        const std::vector<std::string> fields = CPTDATAFIELDS(line, ended);
        if (column >= fields.size()) return;
        IMPORTTEXTVALUE.set(fields[column]);
        IMPORTEMPTYVALUE = fields[column].empty();
        return;
    }
}

} // namespace

int READCPTDATAFILE() {
    IMPORTERROR = 0;
    IMPORTERRORTEXT.clear();
    IMPORTTEXTVALUE.clear();
    IMPORTEMPTYVALUE = false;
    IMPORTPASTLIMIT = false;
    const std::string path = IMPORTFILEPATH.str();
    std::ifstream in;
    std::string problem = OPENCPTTEXTFILE(path, in);
    if (!problem.empty()) return Unreadable(0, "cannot be read: " + problem);
    // The file is read once; whether a separator ends every data line is a matter of them all.
    std::vector<std::string> lines;
    int l = 1;
    for (std::string line; l <= MAXIMPORTLINES && NEXTCPTFILELINE(in, line, problem); ++l)
        lines.push_back(line);
    const int first = std::max(IMPORTSTARTLINE, 1);
    const bool ended = SEPARATORSENDLINES(lines, first);
    // Blank lines at the end of a file are no data lines; one followed by data is unreadable.
    int n = 0, blank = 0;
    for (int m = first; m < l; ++m) {
        const std::string &line = lines[size_t(m - 1)];
        std::string text = BLANKSEPARATORS(line);
        if (text.empty()) {
            if (blank == 0) blank = m;
            continue;
        }
        if (blank > 0) return BlankLine(blank);
        double values[8];
        IMPORTERROR = READCPTDATALINE(line, ended, values);
        IMPORTERRORTEXT.set(text);
        IMPORTERRORLINE = m;
        if (IMPORTERROR > 0) return 0;
        KeepMissingValue(line, ended, values);
        ++n;
        for (int k = 1; k <= 8; ++k)
            CPTDATAALL(n, k) = values[k - 1];
    }
    if (in.bad())
        return Unreadable(l, "cannot be read at line " + IntegerToString(l) + ": " + problem);
    if (l == 1) return Unreadable(0, "is empty");
    IMPORTPASTLIMIT = l > MAXIMPORTLINES && MoreData(in);
    if (IMPORTPASTLIMIT && blank > 0) return BlankLine(blank);
    if (IMPORTSTARTLINE >= l) return PastTheEnd(l - 1);
    // Blank lines alone from the start line on fail as the first of them.
    if (n == 0) return BlankLine(IMPORTSTARTLINE);
    return n;
}
