#pragma once
// Draws the records, parameter and range of the last drawing again when the plot field no
// longer has the size that drawing was laid out for; the fields and ticks are not read.
void REPAINTCPTMULTIPLEPLOT();
