/*
 * Declares the normalised cone resistance and friction ratio for point I.
 */
#pragma once
void CPTNORMALISATION(int I);
