#pragma once
// Writes MINX and MAXX into the Min and Max fields of dialog 152, which is made current.
void PUTMULTIPLOTRANGE(float MINX, float MAXX);
