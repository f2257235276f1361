#pragma once
// Draws the sketch of section type ITEM (1..6) into the section field; another item draws
// nothing.
void DRAWPILESECTION(int ITEM);
