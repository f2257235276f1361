#pragma once

// Single-plot code that shows PLOTID; 0 when the single-plot list does not offer it.
int SINGLEPLOTCODEFROMPLOTID(int PLOTID);
