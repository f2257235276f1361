#include "app/separatorsendlines.h"
#include "app/nextcptfileline.h"
#include "app/opencpttextfile.h"
#include "data/importbuffers.h"
#include "data/inputpara.h"

#include <fstream>

bool SEPARATORSENDLINES(const std::string &path) {
    std::ifstream in;
    if (!OPENCPTTEXTFILE(path, in).empty()) return false;
    std::string line, problem;
    bool any = false;
    for (int l = 1; l <= MAXIMPORTLINES && NEXTCPTFILELINE(in, line, problem); ++l) {
        const size_t last = line.find_last_not_of(" \t");
        // Blank lines end no value; the reader tells a blank data line apart itself.
        if (l < IMPORTSTARTLINE || last == std::string::npos) continue;
        if (line[last] != ',' && line[last] != ';') return false;
        any = true;
    }
    return any && !in.bad();
}
