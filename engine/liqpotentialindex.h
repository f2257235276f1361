/*
 * Declares point I's contribution to the liquefaction potential index.
 */
#pragma once
void LIQPOTENTIALINDEX(int I);
