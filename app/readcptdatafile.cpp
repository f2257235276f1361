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

constexpr int MAXLINES = 10000;

int Unreadable(int line, const std::string &why) {
    IMPORTERROR = IMPORTREADERROR;
    IMPORTERRORLINE = line;
    IMPORTERRORTEXT.set(why);
    return 0;
}

} // namespace

int READCPTDATAFILE() {
    IMPORTERROR = 0;
    IMPORTERRORTEXT.clear();
    const std::string path = IMPORTFILEPATH.str();
    std::ifstream in;
    std::string problem = OPENCPTTEXTFILE(path, in);
    if (!problem.empty()) return Unreadable(0, "cannot be read: " + problem);
    int n = 0, l = 1;
    std::string line;
    for (; l <= MAXLINES && NEXTCPTFILELINE(in, line, problem); ++l) {
        if (l < IMPORTSTARTLINE) continue;
        std::string text = BLANKSEPARATORS(line);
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
    // No data line at all (start line past the end) fails as if the start line had been read
    // blank.
    if (n == 0) {
        IMPORTERROR = 10;
        IMPORTERRORLINE = IMPORTSTARTLINE;
        IMPORTERRORTEXT.clear();
    }
    return n;
}
