/*
 * Checks the system layer: registry-style values kept through QSettings, path resolution, document
 * opening under scripted common dialogs, and raw binary files reached through integer handles.
 * Values under the current-user key are expected in a .conf file below XDG_CONFIG_HOME, and values
 * under the local-machine key are expected below QSettings' system-scope path. Calls that succeed
 * return 0. Refusals return negative values, and the file calls return -1 and report byte counts
 * through an out parameter. Files are written in the current directory.
 */
#include "ui/commondialog.h"
#include "ui/system.h"

#include <QSettings>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// Registry-style paths of root, Software and two further parts, which the tests expect to map to a
// settings folder and file.
const std::string userKey = "HKEY_CURRENT_USER\\Software\\ZRM\\TERVOX";
const std::string machineKey = "HKEY_LOCAL_MACHINE\\Software\\Quenford Pty Ltd\\TERVOX";

} // namespace

TEST(Registry, UserValuesRoundTripInTheUsersSettings) {
    std::string value = "stale";
    // A missing value gives a negative result and also empties the output string rather than
    // leaving "stale".
    EXPECT_LT(IOsRegistryGet(userKey, "RecentFile3", value), 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(IOsRegistryPut(userKey, "RecentFile1", "C:\\data\\site A.viZIV"), 0);
    // An empty string is stored as a real value, so reading it gives 0, unlike a missing value.
    EXPECT_EQ(IOsRegistryPut(userKey, "RecentFile2", ""), 0);
    EXPECT_EQ(IOsRegistryGet(userKey, "RecentFile1", value), 0);
    EXPECT_EQ(value, "C:\\data\\site A.viZIV");
    EXPECT_EQ(IOsRegistryGet(userKey, "RecentFile2", value), 0);
    EXPECT_EQ(value, "");
    // Needs XDG_CONFIG_HOME set in the test environment.
    EXPECT_TRUE(fs::exists(fs::path(std::getenv("XDG_CONFIG_HOME")) / "ZRM" / "TERVOX.conf"));
    // The same name under the other root is a different store, so the user's value is not seen
    // there.
    EXPECT_LT(IOsRegistryGet(machineKey, "RecentFile1", value), 0);
}

TEST(Registry, MachineValuesAndUnknownKeys) {
    fs::path system = fs::current_path() / "system-settings";
    // Later system-scope QSettings objects use this folder under the working directory, so the
    // machine key can be written without system rights.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromStdString(system.string()));
    std::string value;
    EXPECT_LT(IOsRegistryGet(machineKey, "InstallDir", value), 0);
    EXPECT_EQ(IOsRegistryPut(machineKey, "InstallDir", "/opt/tervox"), 0);
    EXPECT_EQ(IOsRegistryGet(machineKey, "InstallDir", value), 0);
    EXPECT_EQ(value, "/opt/tervox");
    EXPECT_TRUE(fs::exists(system / "Quenford Pty Ltd" / "TERVOX.conf"));
    EXPECT_LT(IOsRegistryGet(userKey, "InstallDir", value), 0);
    // Only the current-user and local-machine roots are accepted, and a key that stops at Software
    // is refused too.
    EXPECT_LT(IOsRegistryPut("HKEY_CLASSES_ROOT\\Software\\ZRM\\TERVOX", "X", "1"), 0);
    EXPECT_LT(IOsRegistryGet("HKEY_CURRENT_USER\\Software", "X", value), 0);
}

TEST(OsPaths, FullPathnameAndScriptedDocumentOpening) {
    fs::path here = fs::current_path();
    EXPECT_EQ(IOsFullPathname("User Manual for TERVOX.pdf"),
              (here / "User Manual for TERVOX.pdf").string());
    // The "a/.." part is folded away.
    EXPECT_EQ(IOsFullPathname("a/../b.txt"), (here / "b.txt").string());
    // Blanks are part of a name: "b.txt " is another file than "b.txt".
    EXPECT_EQ(IOsFullPathname(" b.txt "), (here / " b.txt ").string());
    // An absolute path comes back unchanged.
    EXPECT_EQ(IOsFullPathname("/tmp/x.pdf"), "/tmp/x.pdf");
    // With dialogs scripted, an opened document is recorded for IOsLastDocument. The flag is
    // switched off at the end so later tests see normal behaviour.
    CommonDialogsScripted(true);
    // A readable file, so the first open succeeds.
    std::ofstream("manual.pdf") << "%PDF";
    EXPECT_EQ(IOsOpenDocument((here / "manual.pdf").string()), 0);
    EXPECT_EQ(IOsLastDocument(), (here / "manual.pdf").string());
    // A document that cannot be read is not handed on, and the system says why.
    EXPECT_EQ(IOsOpenDocument("/opt/tervox/User Manual for TERVOX.pdf"), -1);
    EXPECT_EQ(errno, ENOENT);
    // A refused open still records the path it was given.
    EXPECT_EQ(IOsLastDocument(), "/opt/tervox/User Manual for TERVOX.pdf");
    // The trailing blank names a file that does not exist.
    EXPECT_EQ(IOsOpenDocument((here / "manual.pdf ").string()), -1);
    CommonDialogsScripted(false);
}

TEST(RawFile, WritesAndReadsBackByteForByte) {
    // A 256-byte header padded with blanks, with the 17 version characters at the front.
    char header[256];
    std::fill(header, header + 256, ' ');
    std::copy_n("viZIV Version 1.1", 17, header);
    int handle = -1, moved = 0;
    ASSERT_EQ(IFileOpen("project.viZIV", FileCreate, handle), 0);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(IFileWriteChar(handle, header, 256, moved), 0);
    EXPECT_EQ(moved, 256);
    int count = -7;
    double level = 0.1;
    // Sizes are in bytes, so the file ends at 256 + 4 + 8 = 268.
    EXPECT_EQ(IFileWrite(handle, &count, 4, moved), 0);
    EXPECT_EQ(IFileWrite(handle, &level, 8, moved), 0);
    EXPECT_EQ(FileClose(handle), 0);
    EXPECT_EQ(fs::file_size("project.viZIV"), 268u);
    std::ifstream raw("project.viZIV", std::ios::binary);
    raw.seekg(256);
    unsigned char bytes[4];
    raw.read(reinterpret_cast<char *>(bytes), 4);
    // -7 as 32 bits is 0xFFFFFFF9, stored lowest byte first: F9 FF FF FF.
    EXPECT_EQ(bytes[0], 0xF9); // -7, little-endian two's complement
    EXPECT_EQ(bytes[3], 0xFF);

    char back[256];
    int readCount = 0;
    double readLevel = 0.0;
    ASSERT_EQ(IFileOpen("project.viZIV", FileReadOnly, handle), 0);
    EXPECT_EQ(IFileReadChar(handle, back, 256, moved), 0);
    EXPECT_EQ(std::string(back, 256), std::string(header, 256));
    EXPECT_EQ(IFileRead(handle, &readCount, 4, moved), 0);
    EXPECT_EQ(IFileRead(handle, &readLevel, 8, moved), 0);
    EXPECT_EQ(readCount, -7);
    EXPECT_EQ(readLevel, 0.1);
    // Past the end: the read fails and says how little came.
    EXPECT_EQ(IFileRead(handle, &readLevel, 8, moved), -1);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(readLevel, 0.1);
    EXPECT_EQ(FileClose(handle), 0);
}

TEST(RawFile, ShortReadsAndBadHandlesFail) {
    std::ofstream("short.bin", std::ios::binary) << "abc";
    int handle = -1, moved = -1;
    ASSERT_EQ(IFileOpen("short.bin", FileReadOnly, handle), 0);
    double value = 0.0;
    EXPECT_EQ(IFileRead(handle, &value, 8, moved), -1);
    // Only 3 of the 8 bytes exist, and moved reports that partial count.
    EXPECT_EQ(moved, 3);
    EXPECT_EQ(errno, 0); // the end of the file, not a failure of the system
    EXPECT_EQ(FileClose(handle), 0);
    // A read the system refuses says why.
    ASSERT_EQ(IFileOpen("/proc/self/mem", FileReadOnly, handle), 0);
    EXPECT_EQ(IFileRead(handle, &value, 8, moved), -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(FileClose(handle), 0);
    // After the first close the handle is no longer open, so closing it again fails.
    EXPECT_EQ(FileClose(handle), -1);

    EXPECT_EQ(IFileOpen("no such file.viZIV", FileReadOnly, handle), -1);
    // A failed open leaves the handle at -1, and reads and writes through it fail.
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(IFileRead(handle, &value, 8, moved), -1);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(IFileWrite(handle, &value, 8, moved), -1);
    // FileCreate does not make missing directories.
    EXPECT_EQ(IFileOpen("missing-dir/x.bin", FileCreate, handle), -1);
    EXPECT_EQ(handle, -1);
    // Nor is a name with a blank after it the name without.
    EXPECT_EQ(IFileOpen("short.bin ", FileReadOnly, handle), -1);
}

TEST(RawFile, CreateReplacesAnExistingFile) {
    std::ofstream("replace.bin", std::ios::binary) << std::string(1000, 'x');
    int handle = -1, moved = 0;
    // FileCreate truncates, so the 1000 old bytes give way to the 2 written.
    ASSERT_EQ(IFileOpen("replace.bin", FileCreate, handle), 0);
    EXPECT_EQ(IFileWriteChar(handle, "ab", 2, moved), 0);
    EXPECT_EQ(FileClose(handle), 0);
    EXPECT_EQ(fs::file_size("replace.bin"), 2u);
}
