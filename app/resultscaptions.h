#pragma once
// Captions of the results tree, by single-plot code 1..33.
extern const char *const RESULTSCAPTIONS[33];
