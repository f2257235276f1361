#pragma once
void CPTCORRELATIONS(int I);
