#pragma once
// Every import command: opens the file type dialog 126, or says that the store is full.
void STARTCPTIMPORT();
