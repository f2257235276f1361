#pragma once
// Shows segment I in row I of the segment grid of the current dialog: its number, top,
// bottom and value.
void PUTUSERDATAROW(int I);
