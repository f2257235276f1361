#pragma once
// A 64-bit FNV-1a hash of raw bytes, for holding results fixed bit for bit.
#include <cstddef>
#include <cstdint>
#include <string>

inline std::uint64_t BitsHash(const void *bytes, std::size_t size,
                              std::uint64_t hash = 14695981039346656037ull) {
    const auto *p = static_cast<const unsigned char *>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= p[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

inline std::uint64_t BitsHash(const std::string &text, std::uint64_t hash) {
    return BitsHash(text.data(), text.size(), hash);
}
