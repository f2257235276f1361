#pragma once
#include <cstddef>
#include <functional>
// Lays out the project file as Save writes it, one block at a time (the header and project
// settings, then each record), and hands each block to put. Stops at the first block put
// refuses; the result is false then.
bool PROJECTFILEBLOCKS(const std::function<bool(const char *data, size_t size)> &put);
