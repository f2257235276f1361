#pragma once
void INITIALISEVARIABLES();
