#pragma once
// Calculate on page 125, and a change of method: reads the page into the project
// liquefaction settings (clearing what the ground condition does not use), reruns the engine
// on the working set and redraws the panels. Only the fields the ground condition shows are
// read; one that holds no acceptable value is named in a message and nothing changes.
void UPDATELIQUEFACTIONTOOL();
