#pragma once
// H section: flange width, overall height, web and flange thickness.
void DRAWHSECTION();
