#pragma once
#include <istream>
#include <string>
// The next line of a CPT text file into line: a line ends at CR, LF or CR LF, a UTF-8
// byte-order mark at the start of the file is not part of it, and only its first 256
// characters are kept. False at the end of the file, and on a read error, which leaves the
// stream bad and the system's reason in problem.
bool NEXTCPTFILELINE(std::istream &in, std::string &line, std::string &problem);
