#include "app/readcptdatafile.h"
#include "app/blankseparators.h"
#include "app/cptdatafields.h"
#include "app/importlimittext.h"
#include "app/nextcptfileline.h"
#include "app/nextreadline.h"
#include "app/opencpttextfile.h"
#include "app/readcptdataline.h"
#include "app/separatorsendlines.h"
#include "data/inputpara.h"
#include "ui/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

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

// Up to MAXIMPORTLINES lines of the file into one text, each ended by a line feed, which no
// line holds; returns how many.
int ReadLines(const std::string &path, std::istream &in, std::string &text, std::string &problem) {
    // Room for every line at once: each takes no more than it did in the file, its line feed in
    // place of its end.
    constexpr std::uintmax_t most = std::uintmax_t(MAXIMPORTLINES) * 258;
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (!failed) text.reserve(size_t(std::min(size + 1, most)));
    int lines = 0;
    std::string line;
    while (lines < MAXIMPORTLINES && NEXTCPTFILELINE(in, line, problem)) {
        text += line;
        text += '\n';
        ++lines;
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

// Reads the lines from line from, which starts at start of the lines read, to line to as data
// lines after the n read so far; false at one that cannot be read, which IMPORTERROR,
// IMPORTERRORLINE and IMPORTERRORTEXT then name.
bool ReadDataLines(std::string_view lines, size_t start, int from, int to, bool ended, int &n) {
    for (int m = from; m <= to; ++m) {
        const std::string_view line = NEXTREADLINE(lines, start);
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
    const int l = ReadLines(path, in, text, problem) + 1;
    const int first = std::max(IMPORTSTARTLINE, 1);
    const bool ended = SEPARATORSENDLINES(text, first);
    // Blank lines and lines of separators alone at the end of a file are no data lines. Before
    // data, a blank line cannot be read, and one of separators alone is one of empty fields.
    // The lines from line unread on, which starts at unreadStart, wait for data after them.
    int n = 0, unread = 0, blank = 0;
    size_t start = 0, unreadStart = 0;
    for (int m = 1; m < l; ++m) {
        const size_t lineStart = start;
        const std::string_view line = NEXTREADLINE(text, start);
        if (m < first) continue;
        if (unread == 0) {
            unread = m;
            unreadStart = lineStart;
        }
        const Holds holds = LineHolds(line);
        if (holds != Holds::VALUES) {
            if (blank == 0 && holds == Holds::NOTHING) blank = m;
            continue;
        }
        if (blank > 0) return BlankLine(blank);
        if (!ReadDataLines(text, unreadStart, unread, m, ended, n)) return 0;
        unread = 0;
    }
    if (in.bad())
        return Unreadable(l, "cannot be read at line " + IntegerToString(l) + ": " + problem);
    if (l == 1) return Unreadable(0, "is empty");
    IMPORTPASTLIMIT = l > MAXIMPORTLINES && MoreData(in);
    if (IMPORTPASTLIMIT && blank > 0) return BlankLine(blank);
    if (IMPORTPASTLIMIT && unread > 0 && !ReadDataLines(text, unreadStart, unread, l - 1, ended, n))
        return 0;
    if (IMPORTSTARTLINE >= l) return PastTheEnd(l - 1);
    // Blank lines alone from the start line on fail as the first of them.
    if (n == 0) return BlankLine(IMPORTSTARTLINE);
    return n;
}
