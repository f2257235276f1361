#pragma once
// User defined section: a circle named by its perimeter and toe area.
void DRAWGENERALSECTION();
