#pragma once
// File > Save (mode 0) and Save As (mode 1). Save writes to the project path without asking
// when there is one; Save As always asks. True when the project was written.
bool SAVE(int mode);
