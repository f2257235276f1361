#pragma once
// Draws the multiple-record plot again as it was last drawn, at the field's present size.
void REPAINTMULTIPLOT();
