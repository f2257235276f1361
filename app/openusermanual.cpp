/*
 * Looks up the install folder in the registry and opens the user manual there, or else the full
 * path built from the bare file name, with the program the system associates with it; a failure is
 * reported in a message box.
 */
#include "app/openusermanual.h"
#include "ui/commondialog.h"
#include "ui/system.h"

#include <cerrno>
#include <cstring>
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
        path = (std::filesystem::path(folder) / MANUAL).string();
    else
        path = IOsFullPathname(MANUAL);
    if (IOsOpenDocument(path) == 0) return;
    // An errno of 0 after a failed open is shown as no program being set up for the file type.
    const std::string reason = errno ? std::strerror(errno) : "no program is set up to open it";
    WMessageBox(MessageOk, IconExclamation, 1,
                "The user manual " + path + " cannot be opened: " + reason + ".", "TERVOX");
}
