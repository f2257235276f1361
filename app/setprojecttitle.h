#pragma once
// Titles the main window after the project path: "TERVOX - [path]".
void SETPROJECTTITLE();
