// The one way output files are made, tried by a real second user against links and special
// files another user put in a shared folder. The system's own protection of such folders may
// be on or off: the routine never lets the system follow a link, so the outcome is the same.
#include "../support/asuser.h"
#include "ui/system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t USER = 1234;
constexpr uid_t OTHER = 1500;
constexpr gid_t GROUP = 2000;

std::string Slurp(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the step said, run as USER with the usual umask, so that a new file's mode is known.
std::string AsUser(const std::function<std::string()> &step) {
    return ::AsUser({USER, USER, {}}, [&step] {
        umask(022);
        return step();
    });
}

// A folder of the given owner and mode under /tmp, removed with everything in it.
struct Folder {
    std::string path;
    Folder(uid_t owner, mode_t mode)
        : path((fs::temp_directory_path() / "tervox-out-XXXXXX").string()) {
        if (!mkdtemp(path.data()) || chown(path.c_str(), owner, owner) != 0 ||
            chmod(path.c_str(), mode) != 0)
            throw std::runtime_error("no folder " + path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void Give(const std::string &path, const std::string &bytes, uid_t owner) {
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
}

void Link(const std::string &target, const std::string &link, uid_t owner) {
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;
    ASSERT_EQ(lchown(link.c_str(), owner, owner), 0);
}

void Pipe(const std::string &path, uid_t owner) {
    ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
    ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
}

std::string Refused(const std::string &link) {
    return "the link " + link + " belongs to another user of a shared folder and is not followed";
}

class OutputFile : public testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    }
};

} // namespace

// The user's private folder, a shared sticky folder of root's, a sticky folder of another
// user's, and another user's folder that others may write without the sticky bit.
TEST_F(OutputFile, FollowsOnlyLinksTheUserMayTrustAndOpensOnlyRegularFiles) {
    Folder home(USER, 0700), shared(0, 01777), theirs(OTHER, 01777), wide(OTHER, 0777);
    const std::string notes = home.path + "/notes.txt";
    Give(notes, "the user's notes", USER);
    Give(home.path + "/own.txt", "an earlier export, longer than the new one", USER);
    for (const char *name : {"/a.txt", "/b.txt", "/c.txt", "/d.txt"})
        Give(home.path + name, "old", USER);
    Link(home.path + "/a.txt", shared.path + "/own", USER);
    Link(notes, shared.path + "/debug", OTHER);
    Link(home.path, shared.path + "/dirlink", OTHER);
    Link(shared.path + "/debug", shared.path + "/chain", USER);
    Link(home.path + "/b.txt", theirs.path + "/byowner", OTHER);
    Link(home.path + "/c.txt", wide.path + "/plain", OTHER);
    Link("loop", shared.path + "/loop", USER);
    Link(shared.path + "/../" + fs::path(shared.path).filename().string() + "/own",
         home.path + "/dotdot", USER);
    Pipe(shared.path + "/pipe", OTHER);
    Pipe(home.path + "/ownpipe", USER);
    Link(home.path + "/ownpipe", shared.path + "/topipe", USER);
    Link(home.path + "/d.txt", shared.path + "/export_default.dxf", OTHER);

    struct Case {
        const char *what;
        std::string cwd;
        std::string path;
        std::string receives; // the file the bytes go to; empty when refused
        std::string problem;
    };
    const Case cases[] = {
        {"own file, truncated", "", home.path + "/own.txt", home.path + "/own.txt", ""},
        {"missing file, created", "", home.path + "/new.txt", home.path + "/new.txt", ""},
        {"own link in a shared folder", "", shared.path + "/own", home.path + "/a.txt", ""},
        {"links and .. resolved as the system does", "", home.path + "/dotdot",
         home.path + "/a.txt", ""},
        {"planted link to a file", "", shared.path + "/debug", "", Refused(shared.path + "/debug")},
        {"planted folder link mid-path", "", shared.path + "/dirlink/notes.txt", "",
         Refused(shared.path + "/dirlink")},
        {"own link to a planted link", "", shared.path + "/chain", "",
         Refused(shared.path + "/debug")},
        {"planted link by a relative name", shared.path, "export_default.dxf", "",
         Refused(shared.path + "/export_default.dxf")},
        {"link by the sticky folder's owner", "", theirs.path + "/byowner", home.path + "/b.txt",
         ""},
        {"another user's link in a folder without the sticky bit", "", wide.path + "/plain",
         home.path + "/c.txt", ""},
        {"planted pipe", "", shared.path + "/pipe", "", "it is not a regular file"},
        {"own link to the user's own pipe", "", shared.path + "/topipe", "",
         "it is not a regular file"},
        {"device", "", "/dev/null", "", "it is not a regular file"},
        {"folder", "", home.path, "", "it is not a regular file"},
        {"missing folder", "", home.path + "/none/x.txt", "", "No such file or directory"},
        {"link loop", "", shared.path + "/loop", "", "its symbolic link cannot be followed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string said = AsUser([&c] {
            if (!c.cwd.empty() && chdir(c.cwd.c_str()) != 0) return std::string("no cwd");
            std::string problem;
            const int descriptor = IOsOpenOutput(c.path, problem);
            if (descriptor < 0) return problem;
            const bool written = write(descriptor, "written", 7) == 7;
            return close(descriptor) == 0 && written ? std::string("written") : "not written";
        });
        if (c.receives.empty()) {
            EXPECT_EQ(said, c.problem);
            continue;
        }
        EXPECT_EQ(said, "written");
        EXPECT_EQ(Slurp(c.receives), "written");
        struct stat status {};
        ASSERT_EQ(lstat(c.receives.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_uid, USER);
    }
    EXPECT_EQ(Slurp(notes), "the user's notes");
    EXPECT_EQ(Slurp(home.path + "/d.txt"), "old");
    EXPECT_TRUE(fs::is_fifo(shared.path + "/pipe"));
    EXPECT_TRUE(fs::is_symlink(shared.path + "/debug"));
    EXPECT_EQ(fs::status(home.path + "/new.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// In a shared folder, sticky and open to others or to its group, an existing file is written
// only when it is the user's own with no other link; elsewhere another user's file the user may
// write is written, keeping its owner.
TEST_F(OutputFile, WritesAnExistingFileOfASharedFolderOnlyWhenItIsTheUsersAlone) {
    Folder home(USER, 0700), shared(0, 01777), group(0, 01770), plain(0, 02775), wide(0, 0777);
    ASSERT_EQ(chown(group.path.c_str(), 0, GROUP), 0);
    ASSERT_EQ(chown(plain.path.c_str(), 0, GROUP), 0);
    const std::string mine = home.path + "/mine.csv";
    Give(mine, "the user's results", USER);
    const auto theirs = [](const std::string &path, gid_t gid) {
        Give(path, "theirs", OTHER);
        ASSERT_EQ(chown(path.c_str(), OTHER, gid), 0);
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    };
    theirs(shared.path + "/theirs.csv", OTHER);
    theirs(group.path + "/theirs.csv", GROUP);
    theirs(plain.path + "/theirs.csv", GROUP);
    theirs(wide.path + "/theirs.csv", OTHER);
    ASSERT_EQ(link(mine.c_str(), (shared.path + "/hard.csv").c_str()), 0);
    ASSERT_EQ(link(mine.c_str(), (group.path + "/hard.csv").c_str()), 0);
    Give(shared.path + "/own.csv", "old", USER);
    Link(mine, group.path + "/planted.csv", OTHER);

    const std::string belongs = "it belongs to another user of a shared folder";
    struct Case {
        std::string path;
        std::string problem; // empty when written
    };
    const Case cases[] = {
        {shared.path + "/theirs.csv", belongs},
        {group.path + "/theirs.csv", belongs},
        {shared.path + "/hard.csv", "it has other links"},
        {group.path + "/hard.csv", "it has other links"},
        {group.path + "/planted.csv", Refused(group.path + "/planted.csv")},
        {shared.path + "/own.csv", ""},
        {plain.path + "/theirs.csv", ""},
        {wide.path + "/theirs.csv", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        struct stat before {};
        ASSERT_EQ(lstat(c.path.c_str(), &before), 0);
        const std::string said = ::AsUser({USER, USER, {GROUP}}, [&c] {
            std::string problem;
            return IOsWriteOutput(c.path, "written", problem) ? std::string("written") : problem;
        });
        EXPECT_EQ(said, c.problem.empty() ? "written" : c.problem);
        struct stat after {};
        ASSERT_EQ(lstat(c.path.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (!c.problem.empty()) {
            EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        }
        if (c.problem.empty()) {
            EXPECT_EQ(Slurp(c.path), "written");
        }
    }
    EXPECT_EQ(Slurp(mine), "the user's results");
    EXPECT_EQ(Slurp(shared.path + "/theirs.csv"), "theirs");
    EXPECT_EQ(Slurp(group.path + "/theirs.csv"), "theirs");
}

// The writer the exports use says why it refused or failed: the planted link by its name, a
// pipe as no regular file, and a disk that fills while the file is written as it is made.
TEST_F(OutputFile, TheWriterSaysWhyAFileIsNotWritten) {
    Folder home(USER, 0700), shared(0, 01777);
    const std::string notes = home.path + "/notes.txt";
    Give(notes, "the user's notes", USER);
    Link(notes, shared.path + "/results.csv", OTHER);
    Pipe(shared.path + "/pipe.csv", OTHER);
    Folder disk(0, 0755);
    const bool mounted = mount("tervox", disk.path.c_str(), "tmpfs", 0, "size=64k,mode=0777") == 0;
    const std::string said = AsUser([&] {
        std::string lines, problem;
        for (const std::string &path :
             {shared.path + "/results.csv", shared.path + "/pipe.csv", home.path + "/results.csv"})
            lines += (IOsWriteOutput(path, "a,b\r\n", problem) ? "written" : problem) + "\n";
        OutputStream file;
        if (!mounted || !IOsOutputOpen(file, disk.path + "/full.csv")) return lines + file.problem;
        for (int row = 0; row < 10'000; ++row)
            IOsOutputPut(file, "1.00,2.00,3.00,4.00\r\n");
        return lines + (IOsOutputClose(file) ? "written" : file.problem);
    });
    if (mounted) umount2(disk.path.c_str(), MNT_DETACH);
    EXPECT_EQ(said, Refused(shared.path + "/results.csv") +
                        "\nit is not a regular file\nwritten\n" +
                        (mounted ? "No space left on device" : ""));
    EXPECT_EQ(Slurp(notes), "the user's notes");
    EXPECT_EQ(Slurp(home.path + "/results.csv"), "a,b\r\n");
}
