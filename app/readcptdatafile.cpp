#include "app/readcptdatafile.h"
#include "app/blankseparators.h"
#include "app/nextcptfileline.h"
#include "app/opencpttextfile.h"
#include "app/readcptdataline.h"
#include "data/inputpara.h"
#include "ui/numbers.h"

#include <fstream>
#include <string>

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

// Whether the file goes on with a line that holds something; blank lines and a read error
// past the lines read say nothing about the data.
bool MoreData(std::istream &in) {
    std::string line, problem;
    while (NEXTCPTFILELINE(in, line, problem))
        if (!BLANKSEPARATORS(line).empty()) return true;
    return false;
}

} // namespace

int READCPTDATAFILE() {
    IMPORTERROR = 0;
    IMPORTERRORTEXT.clear();
    IMPORTPASTLIMIT = false;
    const std::string path = IMPORTFILEPATH.str();
    std::ifstream in;
    std::string problem = OPENCPTTEXTFILE(path, in);
    if (!problem.empty()) return Unreadable(0, "cannot be read: " + problem);
    // Blank lines at the end of a file are no data lines; one followed by data is unreadable.
    int n = 0, l = 1, blank = 0;
    std::string line;
    for (; l <= MAXIMPORTLINES && NEXTCPTFILELINE(in, line, problem); ++l) {
        if (l < IMPORTSTARTLINE) continue;
        std::string text = BLANKSEPARATORS(line);
        if (text.empty()) {
            if (blank == 0) blank = l;
            continue;
        }
        if (blank > 0) return BlankLine(blank);
        double values[8];
        IMPORTERROR = READCPTDATALINE(text, values);
        IMPORTERRORTEXT.set(text);
        IMPORTERRORLINE = l;
        if (IMPORTERROR > 0) return 0;
        ++n;
        for (int k = 1; k <= 8; ++k)
            CPTDATAALL(n, k) = values[k - 1];
    }
    if (in.bad())
        return Unreadable(l, "cannot be read at line " + IntegerToString(l) + ": " + problem);
    if (l == 1) return Unreadable(0, "is empty");
    IMPORTPASTLIMIT = l > MAXIMPORTLINES && MoreData(in);
    if (IMPORTPASTLIMIT && blank > 0) return BlankLine(blank);
    // No data line at all (start line past the end) fails as if the start line had been read
    // blank.
    if (n == 0) return BlankLine(IMPORTSTARTLINE);
    return n;
}
