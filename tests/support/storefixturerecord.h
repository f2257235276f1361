#pragma once
#include <string>

// Stores the clay-over-sand sounding of the fixtures folder as record k; its settings stay as
// they are (the start-up defaults in the tests). Returns its point count.
int StoreFixtureRecord(int k);
// The path of a file in the fixtures folder.
std::string FixturePath(const std::string &name);
