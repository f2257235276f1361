// Every test program runs in its own temporary working directory (the trace file lands
// there) with settings kept away from the user's own. Every test starts from the start-up
// state of the program and of the toolkit, so that it passes alone as well as after others.
#include "app/initialisevariables.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override {
        INITIALISEVARIABLES();
        KitReset();
    }
};

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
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
