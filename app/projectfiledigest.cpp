#include "app/projectfiledigest.h"
#include "app/projectfileblocks.h"
#include "data/recordsettings.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace {

// The project block without its copy of the current record's settings: an open replaces
// that copy with the last record's, so choosing another record is no change to keep.
std::string ProjectBlock(const char *data, size_t size) {
    std::string block(data, size);
    for (const RecordSetting &s : RECORDSETTINGS)
        if (s.projectOffset && s.loaded)
            std::memset(block.data() + s.projectOffset, 0, s.all ? 8 : 4);
    return block;
}

} // namespace

std::uint64_t PROJECTFILEDIGEST() {
    std::uint64_t digest = 0;
    bool first = true;
    PROJECTFILEBLOCKS([&](const char *data, size_t size) {
        std::hash<std::string_view> hash;
        std::uint64_t h = first ? hash(ProjectBlock(data, size)) : hash({data, size});
        first = false;
        // Order matters: the same blocks in another order are another file.
        digest = digest * 0x100000001b3ULL ^ h;
        return true;
    });
    return digest;
}
