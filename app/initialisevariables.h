#pragma once
// Brings every state struct back to its start-up defaults. The program starts with them in
// place, so only a caller that wants a known state again needs it.
void INITIALISEVARIABLES();
