#include "plots/panelrecordname.h"
#include "data/variables.h"

std::string PANELRECORDNAME(int RECORD) {
    if (RECORD < 1 || RECORD > MAXRECORDS) return std::string();
    const std::string name = CPTFILENAME(RECORD).str();
    const std::size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}
