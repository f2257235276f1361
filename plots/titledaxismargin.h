#pragma once
// A left margin, in x units of the current area: MARGIN, or more where it cannot hold numbers
// NUMBER wide beside a turned title TITLE high. The numbers' font is the one in force.
double TITLEDAXISMARGIN(double MARGIN, double TITLE, double NUMBER);
