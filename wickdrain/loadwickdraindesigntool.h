#pragma once
// Tool > Wick Drain Design Tool: opens a new tool window around page 148 with its start
// values and makes one traced run.
void LOADWICKDRAINDESIGNTOOL();
