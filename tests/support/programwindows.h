#pragma once
// Start-up defaults and the program's main window with the start menu bar, opened when the
// toolkit has none; every call takes the window back to its undivided state.
void StartProgramWindows();
