#include "app/openusermanual.h"
#include "ui/system.h"
#include "ui/trimmedtext.h"

#include <filesystem>
#include <string>

namespace {
const char *const MANUAL = "User Manual for TERVOX.pdf";

} // namespace

void OPENUSERMANUAL() {
    std::string folder;
    std::string path;
    if (IOsRegistryGet("HKEY_LOCAL_MACHINE\\Software\\Quenford Pty Ltd\\TERVOX", "InstallDir",
                       folder) == 0)
        path = (std::filesystem::path(TRIMMEDTEXT(folder)) / MANUAL).string();
    else
        path = IOsFullPathname(MANUAL);
    IOsOpenDocument(path);
}
