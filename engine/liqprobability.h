#pragma once
void LIQPROBABILITY(int I);
