#pragma once
void CPTSOILBEHAVIOURINDEX(int I);
