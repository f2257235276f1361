#pragma once
// Runs the action of a menu or toolbar command.
void PROCESSMENU(int command, int &quitFlag);
