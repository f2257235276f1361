#include "app/projectfiledigest.h"
#include "app/projectfileblocks.h"

#include <functional>
#include <string_view>

std::uint64_t PROJECTFILEDIGEST() {
    std::uint64_t digest = 0;
    PROJECTFILEBLOCKS([&digest](const char *data, size_t size) {
        // Order matters: the same blocks in another order are another file.
        digest = digest * 0x100000001b3ULL ^ std::hash<std::string_view>()({data, size});
        return true;
    });
    return digest;
}
