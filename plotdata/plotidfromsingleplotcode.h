#pragma once

// Plot id of single-plot code CODE (1..43); 0 for any other CODE.
int PLOTIDFROMSINGLEPLOTCODE(int CODE);
