#pragma once
#include <optional>

// Sets up the next y axis drawn: at x = AT (none: the chart's left edge), with ticks outward and
// numbers level beside them, written with DECIMALS as ChartDecimals takes them, at the COUNT
// TICKS given or, with none, at ticks the chart chooses.
void SETUPYAXIS(std::optional<double> AT, int DECIMALS, const float *TICKS = nullptr,
                int COUNT = 0);
