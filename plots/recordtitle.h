#pragma once
#include <string>

// TITLE followed by " - " and the name of record NUM, or TITLE alone when NUM names no record.
std::string RECORDTITLE(const std::string &TITLE, int NUM);
