#pragma once
void LIQCRR(int I);
