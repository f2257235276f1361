#pragma once
// Sets Add CPT and Remove CPT (buttons, menu item and toolbar button) from the record count:
// Remove needs two records, Add a store that is not full.
void SETRECORDCONTROLSTATES();
