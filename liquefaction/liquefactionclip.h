#pragma once
#include <span>

// Puts a liquefaction panel's values where they are drawn: a CRR (plot id 42) above XMAX at
// XMAX, any other value above XMAX or below XMIN at 0, and every value down to the drill-out
// depth at 0.
void LIQUEFACTIONCLIP(std::span<float> X, double XMIN, double XMAX, int PLOTID);
