#pragma once
// Tool > Cyclic Liquefaction Tool: opens the cyclic tool window for the selected record, fills
// page 125 from the project liquefaction settings and draws the panels of the working set as
// it stands. With no record selected nothing opens.
void LOADLIQUEFACTIONTOOL();
