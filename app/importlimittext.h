#pragma once
#include <string>
// MAXIMPORTLINES as the import's messages write it, its thousands set apart: "10,000".
std::string IMPORTLIMITTEXT();
