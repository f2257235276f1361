/*
 * Declares the cone resistance and stress computation of point I.
 */
#pragma once
void CPTSTRESSES(int I);
