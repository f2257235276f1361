// Help > Manual: where the manual is looked for, and what is said when it cannot be opened.
#include "app/openusermanual.h"
#include "ui/commondialog.h"
#include "ui/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// With dialogs scripted and no install folder found in the registry lookup (nonzero result), the
// manual is looked for in the current folder, and a missing file is reported with the system's
// reason.
TEST(UserManual, CurrentFolderWithoutInstallDirAndAMissingManualSaysSo) {
    CommonDialogsScripted(true);
    std::string folder;
    ASSERT_NE(IOsRegistryGet("HKEY_LOCAL_MACHINE\\Software\\Quenford Pty Ltd\\TERVOX", "InstallDir",
                             folder),
              0);
    const std::string manual =
        (std::filesystem::current_path() / "User Manual for TERVOX.pdf").string();
    OPENUSERMANUAL();
    EXPECT_EQ(IOsLastDocument(), manual);
    EXPECT_EQ(CommonDialogLastMessage(),
              "The user manual " + manual + " cannot be opened: No such file or directory.");

    // Once the file exists it is handed on to be opened and no new message is shown, so "before"
    // stays the last one.
    std::ofstream(manual) << "%PDF";
    CommonDialogQueueMessage(1);
    WMessageBox(MessageOk, IconInformation, 1, "before", "TERVOX");
    OPENUSERMANUAL();
    EXPECT_EQ(IOsLastDocument(), manual);
    EXPECT_EQ(CommonDialogLastMessage(), "before");
}

} // namespace
