/*
 * Declares the state parameter computation of a single point I.
 */
#pragma once
void LIQSTATEPARAMETER(int I);
