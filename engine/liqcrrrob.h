/*
 * Declares the second method's cyclic resistance ratio of point I.
 */
#pragma once
void LIQCRRROB(int I);
