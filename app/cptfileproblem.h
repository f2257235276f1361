#pragma once
#include <string>
// Why the CPT text file at path cannot be read, in the system's words; empty when it is a
// regular file that may be read. Nothing but a regular file is opened, so a pipe or a
// device can neither block nor feed the reader for ever.
std::string CPTFILEPROBLEM(const std::string &path);
