#pragma once
// Draws the single-parameter plot afresh into "ExportSingle_default.dxf" in the current
// directory, as its opening does; a file that cannot be written is reported.
void EXPORTSINGLEPLOTDXF();
