#pragma once
#include <fstream>
#include <string>
// Opens the CPT text file at path into in. Empty when it is open, else why it cannot be read,
// in the system's words. Nothing but a regular file is opened, so a pipe or a device can
// neither block nor feed the reader for ever.
std::string OPENCPTTEXTFILE(const std::string &path, std::ifstream &in);
