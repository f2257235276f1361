#pragma once
// Average degree of consolidation at time CONSOLTIME (yr) of a layer LAYERTHK (m) thick,
// drained one way (DRAINOPT 1) or two ways, with Cv and Ch in m^2/yr: CONSOLDEGREE with
// drains AA by BB (mm) at spacing SS (m) in pattern PATTERNOPT (1 square, else triangular),
// CONSOLDEGNODRAIN without them; both fractions. Meaningful only while the drain function
// of WICKDRAINGEOMETRY is positive; the caller refuses other drains.
void GETWICKDRAINCONSOLRATIO(double AA, double BB, int PATTERNOPT, double SS, double LAYERTHK,
                             int DRAINOPT, double CVDATA, double CHDATA, double CONSOLTIME,
                             double &CONSOLDEGREE, double &CONSOLDEGNODRAIN);
