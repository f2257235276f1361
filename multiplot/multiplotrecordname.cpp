/*
 * Returns the stored record name from its first non-blank character; a name of blanks only gives
 * an empty string.
 */
#include "multiplot/multiplotrecordname.h"
#include "data/variables.h"

std::string MULTIPLOTRECORDNAME(int K) {
    const std::string name = CPTFILENAME(K).str();
    const size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}
