#pragma once
// File > Open: asks for a project file and opens it as the project.
void OPEN();
