#pragma once
// Pipe section: outside and inside diameter; the wall is the outer circle with the inner one over
// it.
void DRAWPIPESECTION();
