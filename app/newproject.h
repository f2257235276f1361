#pragma once
// File > New: back to the undivided main window with the start menu bar.
void NEWPROJECT();
