/*
 * Derives a record name from a path, ignoring trailing blanks: "dir/a.txt" gives "a", and a name
 * of four characters or fewer, such as ".txt", gives empty.
 */
#include "app/cptrecordname.h"

std::string CPTRECORDNAME(const std::string &path) {
    size_t end = path.find_last_not_of(' ');
    if (end == std::string::npos) return std::string();
    size_t slash = path.find_last_of("/\\", end);
    size_t begin = slash == std::string::npos ? 0 : slash + 1;
    size_t length = end + 1 - begin;
    return length <= 4 ? std::string() : path.substr(begin, length - 4);
}
