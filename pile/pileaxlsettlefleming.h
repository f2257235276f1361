#pragma once
// Head load-settlement curve of a single pile by Fleming's method in NLOAD (2 or more) steps
// from 0 to 95 % of US + UB: hyperbolic shaft and base load transfer give the settlement of a
// rigid pile, to which the elastic shortening is added. MS flexibility factor, KE effective
// length coefficient, EB soil stiffness below the base (kPa), D pile diameter (m), L pile
// length (m), E pile modulus (kPa), US and UB ultimate shaft and base resistances (MN).
// Fills VTOP[0..NLOAD-1] (MN) and VDISP[0..NLOAD-1] (m).
void PILEAXLSETTLEFLEMING(int NLOAD, double MS, double KE, double EB, double D, double L, double E,
                          double US, double UB, double *VTOP, double *VDISP);
