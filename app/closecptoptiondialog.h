#pragma once
// Reloads and reinterprets the selected record with its stored settings.
void CLOSECPTOPTIONDIALOG();
