/*
 * Declares the pile Kc and alpha factors for point I.
 */
#pragma once
void CPTPILEFACTORS(int I);
