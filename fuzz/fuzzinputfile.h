#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
// Writes a fuzz input to a file of this process (in memory where the system has a memory
// file system, as it is written on every run) and returns its path.
std::string FuzzInputFile(const std::uint8_t *data, std::size_t size);
