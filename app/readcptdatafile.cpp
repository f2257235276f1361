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
#include <string_view>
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

// What a line holds besides blanks and tabs.
enum class Holds { NOTHING, SEPARATORS, VALUES };

Holds LineHolds(std::string_view line) {
    Holds holds = Holds::NOTHING;
    for (const char c : line) {
        if (c == ' ' || c == '\t') continue;
        if (c != ',' && c != ';') return Holds::VALUES;
        holds = Holds::SEPARATORS;
    }
    return holds;
}

// Whether the file goes on with a line that holds a value; blank lines, lines of separators
// alone and a read error past the lines read say nothing about the data.
bool MoreData(std::istream &in) {
    std::string line, problem;
    while (NEXTCPTFILELINE(in, line, problem))
        if (LineHolds(line) == Holds::VALUES) return true;
    return false;
}

// Up to MAXIMPORTLINES lines of the file, line 1 first, as parts of the one text that holds
// them all.
std::vector<std::string_view> ReadLines(std::istream &in, std::string &text, std::string &problem) {
    std::vector<size_t> ends;
    std::string line;
    while (ends.size() < size_t(MAXIMPORTLINES) && NEXTCPTFILELINE(in, line, problem)) {
        text += line;
        ends.push_back(text.size());
    }
    std::vector<std::string_view> lines;
    lines.reserve(ends.size());
    size_t start = 0;
    for (const size_t end : ends) {
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end;
    }
    return lines;
}

// Keeps the first missing value of a chosen column, text as written or that it is empty, for
// the words that leave its line out; a column that is not chosen may miss a value on every
// line.
void KeepMissingValue(std::string_view line, bool ended, const double (&values)[8]) {
    if (!IMPORTTEXTVALUE.blank() || IMPORTEMPTYVALUE) return;
    for (int kind = 1; kind <= 4; ++kind) {
        const int column = IMPORTCOLUMN(kind) - 1;
        if (!std::isnan(values[column])) continue;
        std::string_view fields[8];
        if (column >= CPTDATAFIELDS(line, ended, fields)) return;
        IMPORTTEXTVALUE.set(fields[column]);
        IMPORTEMPTYVALUE = fields[column].empty();
        return;
    }
}

// Reads lines from to to as data lines after the n read so far; false at one that cannot be
// read, which IMPORTERROR, IMPORTERRORLINE and IMPORTERRORTEXT then name.
bool ReadDataLines(const std::vector<std::string_view> &lines, int from, int to, bool ended,
                   int &n) {
    for (int m = from; m <= to; ++m) {
        const std::string_view line = lines[size_t(m - 1)];
        double values[8];
        IMPORTERROR = READCPTDATALINE(line, ended, values);
        IMPORTERRORLINE = m;
        if (IMPORTERROR > 0) {
            IMPORTERRORTEXT.set(BLANKSEPARATORS(line));
            return false;
        }
        KeepMissingValue(line, ended, values);
        ++n;
        for (int k = 1; k <= 8; ++k)
            CPTDATAALL(n, k) = values[k - 1];
    }
    return true;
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
    std::string text;
    const std::vector<std::string_view> lines = ReadLines(in, text, problem);
    const int l = int(lines.size()) + 1;
    const int first = std::max(IMPORTSTARTLINE, 1);
    const bool ended = SEPARATORSENDLINES(lines, first);
    // Blank lines and lines of separators alone at the end of a file are no data lines. Before
    // data, a blank line cannot be read, and one of separators alone is one of empty fields.
    int n = 0, gap = 0, blank = 0;
    for (int m = first; m < l; ++m) {
        const Holds holds = LineHolds(lines[size_t(m - 1)]);
        if (holds != Holds::VALUES) {
            if (gap == 0) gap = m;
            if (blank == 0 && holds == Holds::NOTHING) blank = m;
            continue;
        }
        if (blank > 0) return BlankLine(blank);
        if (!ReadDataLines(lines, gap > 0 ? gap : m, m, ended, n)) return 0;
        gap = 0;
    }
    if (in.bad())
        return Unreadable(l, "cannot be read at line " + IntegerToString(l) + ": " + problem);
    if (l == 1) return Unreadable(0, "is empty");
    IMPORTPASTLIMIT = l > MAXIMPORTLINES && MoreData(in);
    if (IMPORTPASTLIMIT && blank > 0) return BlankLine(blank);
    if (IMPORTPASTLIMIT && gap > 0 && !ReadDataLines(lines, gap, l - 1, ended, n)) return 0;
    if (IMPORTSTARTLINE >= l) return PastTheEnd(l - 1);
    // Blank lines alone from the start line on fail as the first of them.
    if (n == 0) return BlankLine(IMPORTSTARTLINE);
    IMPORTERRORTEXT.set(BLANKSEPARATORS(lines[size_t(IMPORTERRORLINE - 1)]));
    return n;
}
