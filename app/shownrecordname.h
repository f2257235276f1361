#pragma once
#include "data/recordstore.h"

#include <string>
// The record name as the point editor shows it: without leading and trailing blanks, and
// as UTF-8 text. A name that is not UTF-8, as older projects hold them in a single-byte code
// page, is shown with each byte as its Latin-1 letter.
std::string SHOWNRECORDNAME(const Name &name);
