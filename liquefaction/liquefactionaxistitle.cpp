#include "liquefaction/liquefactionaxistitle.h"

namespace {

struct Title {
    int id;
    const char *text;
};

const Title titles[] = {
    {1, "qc (MPa)"},
    {42, "CRR & CSR"},
    {43, "FOS"},
    {56, "LPI"},
    {55, "PL (%)"},
    {30, "Qtncs"},
    {29, "Kc"},
    {11, "Ic"},
    {58, "Liquefied Su/Sig'v"},
    {59, "Liquefied Su (kPa)"},
};

} // namespace

const char *LIQUEFACTIONAXISTITLE(int PLOTID) {
    for (const Title &t : titles)
        if (t.id == PLOTID) return t.text;
    return "";
}
