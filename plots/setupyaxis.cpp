/*
 * Configures the chart's next y axis: its position, tick length, decimals, tick values, level
 * numbers at 1.5 scale, and numbering style.
 */
#include "plots/setupyaxis.h"
#include "ui/chart.h"

void SETUPYAXIS(std::optional<double> AT, int DECIMALS, const float *TICKS, int COUNT) {
    ChartYTickStep(1, AT);
    ChartYTickLength(1.0);
    ChartDecimals(DECIMALS);
    ChartYTickValues(TICKS, COUNT);
    ChartYNumberAngle(0, 0);
    ChartNumberScale(1.5);
    ChartYNumbering("NT");
}
