#pragma once
#include <string>
// The record list entry of record i: its number, five blanks below 10 and three otherwise,
// then its name as text to show, cut at 128 characters.
std::string RECORDLISTLABEL(int i);
