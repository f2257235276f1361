/*
 * Declares the strength and stiffness derivation of a single point I.
 */
#pragma once
void CPTSTRENGTH(int I);
