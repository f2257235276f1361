#pragma once
// Tool > Flow Liquefaction Tool: opens the flow tool window for the selected record and draws
// the panels of the working set as it stands. With no record selected nothing opens.
void LOADSTATICLIQUEFACTIONTOOL();
