/*
 * Makes a record's key name exactly MULTIPLOTNAMELENGTH characters long.
 */
#include "multiplot/multiplotkeyname.h"
#include "plots/panelrecordname.h"
#include "ui/showntext.h"

std::string MULTIPLOTKEYNAME(int K) {
    std::string name = SHOWNTEXT(PANELRECORDNAME(K), MULTIPLOTNAMELENGTH);
    // Short names are blank-padded, so every key entry has the same length.
    if (name.size() < MULTIPLOTNAMELENGTH) name.resize(MULTIPLOTNAMELENGTH, ' ');
    return name;
}
