#pragma once
#include <string>

// x title of a pile result panel for PLOTID under the design approach; empty for an id the
// pile page does not offer.
std::string PILEAXISTITLE(int PLOTID);
