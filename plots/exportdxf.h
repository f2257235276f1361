#pragma once
#include <string>
// Runs a drawing routine once into a DXF file of the current directory, replacing an
// earlier file of that name.
void EXPORTDXF(const std::string &name, void (*draw)());
