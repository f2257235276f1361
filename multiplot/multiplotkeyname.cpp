#include "multiplot/multiplotkeyname.h"
#include "multiplot/multiplotrecordname.h"

std::string MULTIPLOTKEYNAME(int K) {
    std::string name = MULTIPLOTRECORDNAME(K);
    name.resize(MULTIPLOTNAMELENGTH, ' ');
    return name;
}
