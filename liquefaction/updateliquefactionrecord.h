#pragma once
// The cyclic and flow tool windows follow the current record: retitled, the cyclic page's
// inputs taken as a calculation takes them (the settings in force when they cannot be used,
// without a message), the engine rerun only when they changed the settings, both pages
// redrawn and their open results tables refilled. Nothing for a tool that is not open.
void UPDATELIQUEFACTIONRECORD();
