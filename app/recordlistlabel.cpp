#include "app/recordlistlabel.h"
#include "data/variables.h"
#include "ui/numbers.h"

std::string RECORDLISTLABEL(int i) {
    std::string label = IntegerToString(i) + (i < 10 ? "     " : "   ") + CPTFILENAME(i).str();
    if (label.size() > 128) label.resize(128);
    return label;
}
