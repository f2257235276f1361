#pragma once
#include <string>
// What the import's messages say of a file that goes on past the lines read, a sentence
// without its full stop: "Only the first 10,000 lines of the file were read".
std::string IMPORTPASTLIMITTEXT();
