#pragma once
// Sizes the load-settlement dialog (dialog 144, left current) to show its table beside the
// chart or the chart alone, as PSCURVETABLESHOWN says, and names the toggle's next action.
void SHOWPSCURVETABLE();
