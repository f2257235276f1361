#pragma once
// Circular section: a circle with its diameter.
void DRAWCIRCULARSECTION();
