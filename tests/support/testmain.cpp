// Every test program runs in its own temporary working directory (the trace file lands
// there) with settings kept away from the user's own. The program's start-up defaults come
// first, as in the program, so that every call a test makes clears all.
#include "app/initialisevariables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
    INITIALISEVARIABLES();
    testing::InitGoogleTest(&argc, argv);
    std::string dir = (std::filesystem::temp_directory_path() / "tervox-test-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 2;
    std::filesystem::current_path(dir);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("HOME", dir.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int rc = RUN_ALL_TESTS();
    std::filesystem::current_path("/");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
