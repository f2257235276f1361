#pragma once
void CPTCONSOLIDATION(int I);
