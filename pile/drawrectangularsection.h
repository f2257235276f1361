#pragma once
// Rectangular section: width and height.
void DRAWRECTANGULARSECTION();
