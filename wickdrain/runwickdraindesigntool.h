#pragma once
// One run of the wick drain tool on page 148: reads the inputs, shows dw and de, computes
// the degree of consolidation with and without drains from 0 to the maximum time, keeps the
// series as the wick drain results and plots them. Inputs out of range are refused with a
// message and change nothing. With TRACED the inputs and the last degree go to the trace.
void RUNWICKDRAINDESIGNTOOL(bool TRACED);
