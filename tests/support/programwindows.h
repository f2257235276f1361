#pragma once
// Start-up defaults and the program's main window with the start menu bar, opened once per
// test program; every call takes the window back to its undivided state.
void StartProgramWindows();
