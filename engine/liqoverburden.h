#pragma once
void LIQOVERBURDEN(int I);
