#include "multiplot/multiplotkeyname.h"
#include "plots/panelrecordname.h"

std::string MULTIPLOTKEYNAME(int K) {
    std::string name = PANELRECORDNAME(K);
    name.resize(MULTIPLOTNAMELENGTH, ' ');
    return name;
}
