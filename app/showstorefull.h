#pragma once
// Tells the user that the record store holds the most records it can.
void SHOWSTOREFULL();
