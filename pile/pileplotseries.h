#pragma once
#include <span>

// The pile page's series of PLOTID: its kc is the one each fb of the last capacity run was
// computed with; every other parameter as the catalogue gives it.
void PILEPLOTSERIES(std::span<float> X1DATA, int COUNT, int PLOTID);
