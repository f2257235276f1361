#pragma once
// Toolkit layer: the diagnostic trace file "debug" in the directory current at the first
// write of the run (else "debug.txt", else "debug.dat"). Lines end CR LF.
#include <string>

// The text as it stands.
void DebugTraceText(const std::string &text);
// The label without its trailing blanks, "=", then the value without blanks.
void DebugTraceInteger(const std::string &label, int value);
void DebugTraceDouble(const std::string &label, double value);
void DebugTraceReal(const std::string &label, float value);
