#include "app/saveasplaxiscptfile.h"
#include "data/variables.h"
#include "plots/selectedrecord.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/trimmedtext.h"

#include <algorithm>
#include <string>

namespace {

constexpr int LINETEXT = 79; // a file line is a blank and at most 79 characters

std::string Fixed(double value, const char *format) {
    return TRIMMEDTEXT(IDoubleToString(value, format));
}

// A measured value below 0 goes into the file as 0.
std::string Measured(double value, double scale) {
    return Fixed(std::max(value, 0.0) * scale, "(F10.3)");
}

// Each text becomes one or more file lines of a blank and up to 79 characters.
void AddText(std::string &out, const std::string &text) {
    size_t at = 0;
    do {
        out += ' ' + text.substr(at, LINETEXT) + "\r\n";
        at += LINETEXT;
    } while (at < text.size());
}

std::string FileText(int k) {
    const std::string tab = "\t";
    std::string out;
    AddText(out, "0.0" + tab + "[m]");
    AddText(out, "0.0");
    AddText(out, Fixed(SURFACELEVELALL(k), "(F10.2)"));
    AddText(out,
            "# Created by TERVOX program by Quenford for " + TRIMMEDTEXT(CPTFILENAME(k).str()));
    AddText(out, "d[m]" + tab + "q[MPa]" + tab + "f[MPa]" + tab + "u[MPa]");
    for (int i = 1; i <= CPTLINEALL(k); ++i)
        AddText(out, Fixed(CPTDEPTHALL(i, k), "(F10.2)") + tab + Measured(CPTQCALL(i, k), 1.0) +
                         tab + Measured(CPTFSALL(i, k), 0.001) + tab +
                         Measured(CPTFUALL(i, k), 0.001));
    return out;
}

} // namespace

bool SAVEASPLAXISCPTFILE(const std::string &path, std::string &problem) {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) {
        problem = "no record is selected";
        return false;
    }
    return IOsWriteOutput(path, FileText(k), problem);
}
