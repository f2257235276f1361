#pragma once
void LIQFOS(int I);
