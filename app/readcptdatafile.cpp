#include "app/readcptdatafile.h"
#include "app/blankseparators.h"
#include "app/nextcptfileline.h"
#include "app/readcptdataline.h"
#include "data/inputpara.h"

#include <fstream>
#include <string>

namespace {

constexpr int MAXLINES = 10000;

} // namespace

int READCPTDATAFILE() {
    IMPORTERROR = 0;
    IMPORTERRORTEXT.clear();
    int n = 0;
    std::ifstream in(IMPORTFILEPATH.str(), std::ios::binary);
    std::string line;
    for (int l = 1; l <= MAXLINES && NEXTCPTFILELINE(in, line); ++l) {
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
    // No data line at all (empty file, unreadable file, start line past the end) fails as
    // if the start line had been read blank.
    if (n == 0) {
        IMPORTERROR = 10;
        IMPORTERRORLINE = IMPORTSTARTLINE;
        IMPORTERRORTEXT.clear();
    }
    return n;
}
