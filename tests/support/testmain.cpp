// Every test program runs in its own temporary working directory, each test in a folder of
// its own there (the trace file lands in it), with settings kept away from the user's own.
// Every test starts from the start-up state of the program and of the toolkit, so that it
// passes alone as well as after others.
#include "app/initialisevariables.h"
#include "ui/kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

class FreshStart : public testing::EmptyTestEventListener {
  public:
    explicit FreshStart(std::filesystem::path folder) : root(std::move(folder)) {}

  private:
    // A folder of its own for each test, wherever the one before left the current folder
    // (a file picker moves it) and whatever files it left there.
    void OnTestStart(const testing::TestInfo &) override {
        const std::filesystem::path dir = root / std::to_string(++count);
        std::filesystem::create_directory(dir);
        std::filesystem::current_path(dir);
        INITIALISEVARIABLES();
        KitReset();
    }
    std::filesystem::path root;
    int count = 0;
};

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string dir = (std::filesystem::temp_directory_path() / "tervox-test-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 2;
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart(dir));
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("HOME", dir.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int rc = RUN_ALL_TESTS();
    std::filesystem::current_path("/");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
