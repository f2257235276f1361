#pragma once
// Writes the main plot page, as the screen shows it, to "export_default.dxf" in the current
// directory.
void EXPORTMAINPLOTDXF();
