#pragma once

// Single-plot code shown by View menu command COMMAND; 0 when the command shows none.
int SINGLEPLOTCODEFROMVIEWCOMMAND(int COMMAND);
