// Help > Manual: where the manual is looked for.
#include "app/openusermanual.h"
#include "ui/commondialog.h"
#include "ui/system.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(UserManual, CurrentFolderWithoutInstallDir) {
    CommonDialogsScripted(true);
    std::string folder;
    ASSERT_NE(IOsRegistryGet("HKEY_LOCAL_MACHINE\\Software\\Quenford Pty Ltd\\TERVOX", "InstallDir",
                             folder),
              0);
    OPENUSERMANUAL();
    EXPECT_EQ(IOsLastDocument(),
              (std::filesystem::current_path() / "User Manual for TERVOX.pdf").string());
}

} // namespace
