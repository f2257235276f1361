#pragma once
// Captions the File > Recent Files items of the main window's working menu bar with the paths
// they open, entry 1 ticked; an entry without a path reads "empty", as in the template.
void SHOWRECENTFILES();
