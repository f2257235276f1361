// The project file against bytes laid out by hand, and the files the reader refuses.
#include "../support/asuser.h"
#include "app/initialisevariables.h"
#include "app/openmycptinputbinaryfile.h"
#include "app/projectfileblocks.h"
#include "app/savemycptinputbinaryfile.h"
#include "data/variables.h"
#include "ui/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// The cone area ratio among the seven working reals: a ratio of areas, 0 to 1.
constexpr int ARFSLOT = 4;

// Little-endian field writer for files built by hand.
struct Builder {
    std::string bytes;
    Builder &Text(const std::string &s) {
        std::string t = s;
        t.resize(256, ' ');
        bytes += t;
        return *this;
    }
    Builder &I4(int v) {
        for (int k = 0; k < 4; ++k)
            bytes += char((unsigned(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Builder &R8(double v) {
        unsigned long long u;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k)
            bytes += char((u >> (8 * k)) & 0xFF);
        return *this;
    }
    // Header and project settings: the seven working reals, two integers, the ground
    // condition, six liquefaction reals, the design approach, twelve pile reals.
    Builder &Project(const std::string &header, int n) {
        Text(header);
        for (int k = 0; k < 7; ++k)
            R8(k == ARFSLOT ? 0.75 : 1.5 + k);
        I4(2).I4(1).I4(3);
        // The magnitude first, at an earthquake's size.
        for (int k = 0; k < 6; ++k)
            R8(k == 0 ? 7.5 : 0.25 + k);
        I4(2);
        for (int k = 0; k < 12; ++k)
            R8(100.5 + k);
        return I4(n);
    }
    Builder &Record(const std::string &name, int p, bool drillOut, double base) {
        Text(name).I4(p);
        for (int j = 1; j <= p; ++j)
            R8(base + j).R8(base + j + 0.1).R8(base + j + 0.2).R8(base + j + 0.3);
        for (int k = 0; k < 7; ++k)
            R8(k == ARFSLOT ? 0.5 + 0.01 * base : base + 0.01 * k);
        I4(3).I4(1);
        if (drillOut) R8(base + 0.5);
        return *this;
    }
};

const std::string CURRENT = "viZIV Version 1.1";

std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Spit(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

PathName PathOf(const std::string &s) {
    PathName n;
    n.set(s);
    return n;
}

double R8At(const std::string &b, size_t at) {
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}
int I4At(const std::string &b, size_t at) {
    int v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Files and folders in a folder, hidden ones included, to see that a save leaves nothing
// behind but its file.
int Entries(const std::string &folder) {
    int n = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

// The project as the save lays it out.
std::string LaidOut() {
    std::string bytes;
    PROJECTFILEBLOCKS([&bytes](const char *data, size_t size) {
        bytes.append(data, size);
        return true;
    });
    return bytes;
}

// Records of the given number of points, each value told apart by its point and record.
void FillStore(int records, int points) {
    CPTFILENUM = records;
    for (int i = 1; i <= records; ++i) {
        CPTFILENAME(i).set("R" + std::to_string(i));
        CPTLINEALL(i) = points;
        for (int j = 1; j <= points; ++j) {
            CPTDEPTHALL(j, i) = 0.001 * j + i;
            CPTQCALL(j, i) = 1e-6 * j * i;
            CPTFSALL(j, i) = -0.5 * j;
            CPTFUALL(j, i) = 7.0 * i - j;
        }
    }
}

using ProjectFile = testing::Test;

TEST_F(ProjectFile, ZeroRecordsIs476BytesOfHeaderAndSettings) {
    SURFACELEVEL = 1.25;
    NKT = 17;
    AVERAGEOPTION = 3;
    LIQUEANALYSISOPTION = 2;
    DESIGNAPPROACH = 3;
    PILEHEADDEPTH = 4.5;
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("empty.viZIV"), problem));
    std::string b = Slurp("empty.viZIV");
    ASSERT_EQ(b.size(), 476u);
    EXPECT_EQ(b.substr(0, 256), (CURRENT + std::string(239, ' ')));
    EXPECT_EQ(R8At(b, 256), 1.25);
    EXPECT_EQ(R8At(b, 304), 17.0);
    EXPECT_EQ(I4At(b, 312), 3);
    EXPECT_EQ(I4At(b, 320), 2);
    EXPECT_EQ(I4At(b, 372), 3);
    EXPECT_EQ(R8At(b, 464), 4.5);
    EXPECT_EQ(I4At(b, 472), 0);
}

TEST_F(ProjectFile, OneRecordOf100PointsMatchesTheHandBuiltFile) {
    Builder want;
    want.Project(CURRENT, 1).Record("CPT01", 100, true, 7.0);
    Spit("hand.viZIV", want.bytes);
    ASSERT_EQ(want.bytes.size(), 4008u);

    std::string problem;
    ASSERT_TRUE(OPENMYCPTINPUTBINARYFILE(PathOf("hand.viZIV"), problem)) << problem;
    EXPECT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(CPTLINEALL(1), 100);
    EXPECT_EQ(CPTFILENAME(1).str(), "CPT01");
    EXPECT_EQ(CPTDEPTHALL(100, 1), 107.0);
    EXPECT_EQ(CPTFUALL(3, 1), 10.3);
    EXPECT_EQ(NKTALL(1), 7.06);
    EXPECT_EQ(AVERAGEOPTIONALL(1), 3);
    EXPECT_EQ(DRILLOUTDEPTHALL(1), 7.5);
    EXPECT_EQ(SURFACELEVEL, 1.5);
    EXPECT_EQ(PLOTINLEVEL, 1);
    EXPECT_EQ(LIQUECUTDEPTH, 5.25);
    EXPECT_EQ(PILEHEADDEPTH, 111.5);

    // Written back, the file is the same byte for byte, blank padding included.
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("back.viZIV"), problem));
    EXPECT_EQ(Slurp("back.viZIV"), want.bytes);
}

TEST_F(ProjectFile, OlderHeaderHasNoDrillOutDepthAndKeepsTheStoredOne) {
    DRILLOUTDEPTHALL(1) = 3.25;
    DRILLOUTDEPTHALL(2) = 6.5;
    for (const std::string &header :
         {std::string("viZIV Version 1.0"), CURRENT + std::string(239, '\0')}) {
        Builder old;
        old.Project(header, 2).Record("A", 2, false, 1.0).Record("B", 0, false, 2.0);
        ASSERT_EQ(old.bytes.size(), 476u + 324 + 64 + 324);
        Spit("old.viZIV", old.bytes);
        std::string problem;
        ASSERT_TRUE(OPENMYCPTINPUTBINARYFILE(PathOf("old.viZIV"), problem)) << problem;
        EXPECT_EQ(CPTFILENAME(2).str(), "B");
        EXPECT_EQ(CPTLINEALL(2), 0);
        EXPECT_EQ(NKTALL(2), 2.06);
        EXPECT_EQ(DRILLOUTDEPTHALL(1), 3.25);
        EXPECT_EQ(DRILLOUTDEPTHALL(2), 6.5);
    }
}

TEST_F(ProjectFile, SaveAndOpenRestoreEveryValueBitForBit) {
    CPTFILENUM = 2;
    CPTFILENAME(1).set("first");
    CPTFILENAME(2).set("second record");
    CPTLINEALL(1) = 3;
    CPTLINEALL(2) = 0;
    // Depths that step back, as real soundings write them, are kept in file order.
    const double depths[] = {1.275, 1.27, 1.285};
    for (int j = 1; j <= 3; ++j) {
        CPTDEPTHALL(j, 1) = depths[j - 1];
        CPTQCALL(j, 1) = 1.0 / 3.0 * j;
        CPTFSALL(j, 1) = -2.5e-7 * j;
        CPTFUALL(j, 1) = -1e6 / j;
    }
    GAMMAWATERALL(2) = 9.80665;
    DRILLOUTDEPTHALL(2) = 0.7;
    PILEE = 3.1e7;
    // A rigid shaft and no effective length, as the options take them.
    PILEMS = 0.0;
    PILEKE = 0.0;
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("trip.viZIV"), problem));
    EXPECT_EQ(Slurp("trip.viZIV").size(), 476u + 332 + 96 + 332);

    INITIALISEVARIABLES();
    ASSERT_TRUE(OPENMYCPTINPUTBINARYFILE(PathOf("trip.viZIV"), problem));
    EXPECT_EQ(CPTFILENUM, 2);
    EXPECT_EQ(CPTFILENAME(2).str(), "second record");
    EXPECT_EQ(CPTQCALL(2, 1), 1.0 / 3.0 * 2);
    EXPECT_EQ(CPTFSALL(3, 1), -2.5e-7 * 3);
    EXPECT_EQ(CPTFUALL(1, 1), -1e6);
    EXPECT_EQ(GAMMAWATERALL(2), 9.80665);
    EXPECT_EQ(DRILLOUTDEPTHALL(2), 0.7);
    EXPECT_EQ(PILEE, 3.1e7);
    EXPECT_EQ(PILESECTIONDATA(1), 3.1e7);
    EXPECT_EQ(PILEMS, 0.0);
    EXPECT_EQ(PILEKE, 0.0);
    EXPECT_EQ(CPTDEPTHALL(2, 1), 1.27);
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("again.viZIV"), problem));
    EXPECT_EQ(Slurp("again.viZIV"), Slurp("trip.viZIV"));
}

// A project of several megabytes is written whole, each byte once and in its place, across
// the pieces the save hands to the system.
TEST_F(ProjectFile, AProjectOfManyMegabytesIsWrittenWhole) {
    FillStore(5, MAXPOINTS);
    const std::string laidOut = LaidOut();
    ASSERT_EQ(laidOut.size(), 476u + 5 * (332 + 32 * size_t(MAXPOINTS)));
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("big.viZIV"), problem)) << problem;
    EXPECT_TRUE(Slurp("big.viZIV") == laidOut);

    INITIALISEVARIABLES();
    ASSERT_TRUE(OPENMYCPTINPUTBINARYFILE(PathOf("big.viZIV"), problem)) << problem;
    EXPECT_EQ(CPTFILENUM, 5);
    EXPECT_EQ(CPTFILENAME(5).str(), "R5");
    EXPECT_EQ(CPTDEPTHALL(MAXPOINTS, 5), 0.001 * MAXPOINTS + 5);
    EXPECT_EQ(CPTFUALL(1, 3), 20.0);
}

TEST_F(ProjectFile, RefusedFilesLeaveEverythingAsItWas) {
    std::string good =
        Builder().Project(CURRENT, 2).Record("A", 3, true, 1).Record("B", 2, true, 2).bytes;
    ASSERT_EQ(good.size(), 1300u);
    struct Case {
        const char *what;
        std::string bytes;
        const char *says;
    };
    // Record A's block starts at 476 and its settings at 832; record B's block at 904, its
    // points at 1164 and its settings at 1228.
    auto patched = [&good](size_t at, auto value) {
        std::string b = good;
        std::memcpy(b.data() + at, &value, sizeof value);
        return b;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Builder many, negative, none, tooLong, negativePoints;
    const Case cases[] = {
        {"a byte after the last record", good + "x", "goes on for 1 byte after its last record"},
        {"zeros, then a byte", good + std::string(99, '\0') + "x",
         "goes on for 100 bytes after its last record"},
        {"a byte, then zeros", good + "x" + std::string(99, '\0'),
         "goes on for 100 bytes after its last record"},
        {"last point count one too small", patched(904 + 256, 1),
         "goes on for 32 bytes after its last record"},
        {"record count one too small", patched(472, 1), "after its last record"},
        {"water unit weight 0", patched(1228 + 16, 0.0),
         "in record 2 (B), Water Unit Weight (kN/m^3) must lie between 1 and 100"},
        {"water unit weight 5e-324", patched(1228 + 16, 5e-324),
         "in record 2 (B), Water Unit Weight (kN/m^3) must lie between 1 and 100"},
        {"pa 0", patched(832 + 40, 0.0),
         "in record 1 (A), Atmosphere Pressure, Pa (kPa) must lie between 1 and 1000"},
        {"Nkt 0", patched(832 + 48, 0.0), "in record 1 (A), Cone Factor, Nkt must lie between 1"},
        {"averaging INT_MIN", patched(1228 + 56, std::numeric_limits<int>::min()),
         "in record 2 (B), Averaging Interval for qc Value must lie between 1 and 3"},
        {"level flag", patched(832 + 60, 1077084160),
         "in record 1 (A), Using Levels in Graphic Plots must lie between 0 and 1"},
        {"negative drill-out depth", patched(1228 + 64, -1.0),
         "in record 2 (B), Drill Out Depth (m) must lie between 0 and 10000"},
        {"NaN depth", patched(1164 + 32, nan),
         "in record 2 (B), point 2 has Depth (m) nan, which must be a number"},
        {"negative depth", patched(1164, -0.005),
         "in record 2 (B), point 1 has Depth (m) -0.005, which must lie between 0 and 10000"},
        {"depth below any sounding", patched(736 + 64, 10000.5),
         "in record 1 (A), point 3 has Depth (m) 10000.5, which must lie between 0 and 10000"},
        {"NaN qc", patched(1164 + 8, nan), "in record 2 (B), point 1 has qc (MPa) nan"},
        {"infinite fs", patched(736 + 16, inf), "in record 1 (A), point 1 has fs (kPa) inf"},
        {"minus infinite u2", patched(736 + 32 + 24, -inf),
         "in record 1 (A), point 2 has u2 (kPa) -inf, which must be a number"},
        {"qc 1e308", patched(1164 + 32 + 8, 1e308),
         "point 2 has qc (MPa) 1e+308, which must lie between -1000 and 1000"},
        {"u2 -1e308", patched(1164 + 24, -1e308),
         "point 1 has u2 (kPa) -1e+308, which must lie between -1000000 and 1000000"},
        {"NaN surface level", patched(832, nan),
         "in record 1 (A), Ground Surface Level (m) must be a number"},
        {"working water unit weight 0", patched(272, 0.0),
         "in the project settings, Water Unit Weight (kN/m^3) must lie between 1 and 100"},
        {"ground condition 7", patched(320, 7),
         "in the project settings, the ground condition 7 is outside 1 to 3"},
        {"design approach 0", patched(372, 0), "the pile design approach 0 is outside 1 to 3"},
        {"Fs 0", patched(376, 0.0),
         "in the project settings, the factor on shaft resistance must lie between 0.01 and"},
        {"Mw NaN", patched(324, nan),
         "in the project settings, the earthquake magnitude must be a number"},
        {"amax 3 g", patched(332, 3.0), "the peak ground acceleration must lie between 0 and 2"},
        {"negative fill height", patched(348, -1.0), "the fill height must lie between 0 and"},
        {"Eb infinite", patched(440, std::numeric_limits<double>::infinity()),
         "the soil stiffness at the pile base must be a number"},
        {"Eb 0", patched(440, 0.0), "the soil stiffness at the pile base must lie between 1 and"},
        {"limit-state base factor 0", patched(408, 0.0),
         "the limit-state factor on base resistance must lie between 0.01 and"},
        {"pile modulus -1", patched(456, -1.0), "the pile elastic modulus must lie between 1 and"},
        {"cut in the settings", good.substr(0, 300), "shorter than the project settings"},
        {"cut in the last record", good.substr(0, good.size() - 1), "ends inside record 2 of 2"},
        {"cut after a name", good.substr(0, 476 + 100), "ends inside record 1 of 2"},
        {"no records", none.Project(CURRENT, 0).bytes, "no CPT record"},
        {"empty", "", "it is empty"},
        // Its bytes 472 to 475 would read as the count 959655473.
        {"a CSV file renamed", std::string(30, '\n') + std::string(500, '9'),
         "it is not a TERVOX project file"},
        {"a header cut short", "viZIV Versio", "it is not a TERVOX project file"},
        {"101 records", many.Project(CURRENT, 101).bytes, "record count 101"},
        {"negative count", negative.Project(CURRENT, -1).bytes, "record count -1"},
        {"10,001 points", tooLong.Project(CURRENT, 1).Text("X").I4(10001).bytes,
         "point count of 10001"},
        {"negative points",
         negativePoints.Project(CURRENT, 2).Record("A", 1, true, 0).Text("X").I4(-1).bytes,
         "record 2 has a point count of -1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Spit("bad.viZIV", c.bytes);

        INITIALISEVARIABLES();
        CPTFILENUM = 1;
        CPTLINEALL(1) = 1;
        CPTFILENAME(1).set("kept");
        CPTQCALL(1, 1) = 4.5;
        NKTALL(1) = 12;
        SURFACELEVEL = -3;
        PILEE = 1234;
        PILESECTIONDATA(1) = 4321;
        std::string problem;
        EXPECT_FALSE(OPENMYCPTINPUTBINARYFILE(PathOf("bad.viZIV"), problem));
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_EQ(CPTFILENUM, 1);
        EXPECT_EQ(CPTLINEALL(1), 1);
        EXPECT_EQ(CPTFILENAME(1).str(), "kept");
        EXPECT_EQ(CPTQCALL(1, 1), 4.5);
        EXPECT_EQ(NKTALL(1), 12);
        EXPECT_EQ(SURFACELEVEL, -3);
        EXPECT_EQ(PILEE, 1234);
        EXPECT_EQ(PILESECTIONDATA(1), 4321);
    }
    std::string problem;
    EXPECT_FALSE(OPENMYCPTINPUTBINARYFILE(PathOf("missing.viZIV"), problem));
    EXPECT_EQ(problem, "it cannot be read (No such file or directory)");
}

// A save in place cut short before its first byte may leave the room it reserved as zeros
// after the old project: the project is read, whatever the zeros' length.
TEST_F(ProjectFile, ZerosAfterTheLastRecordAreReadPast) {
    const std::string good =
        Builder().Project(CURRENT, 2).Record("A", 3, true, 1).Record("B", 2, true, 2).bytes;
    for (size_t zeros : {size_t(1), size_t(4095), size_t(621684)}) {
        SCOPED_TRACE(zeros);
        Spit("tail.viZIV", good + std::string(zeros, '\0'));
        INITIALISEVARIABLES();
        std::string problem;
        ASSERT_TRUE(OPENMYCPTINPUTBINARYFILE(PathOf("tail.viZIV"), problem)) << problem;
        EXPECT_TRUE(LaidOut() == good);
    }
}

TEST_F(ProjectFile, OnlyRegularFilesUpToTheLargestProjectAreRead) {
    ASSERT_EQ(mkfifo("pipe.viZIV", 0600), 0);
    std::filesystem::create_directory("folder.viZIV");
    auto sparse = [](const char *path, uintmax_t size) {
        std::ofstream(path, std::ios::binary).close();
        std::filesystem::resize_file(path, size);
    };
    sparse("largest.viZIV", 32033676);
    sparse("larger.viZIV", 32033677);
    struct Case {
        const char *path, *says;
    };
    const Case cases[] = {
        {"pipe.viZIV", "not a regular file"},
        {"folder.viZIV", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {"larger.viZIV", "larger than the largest project"},
        // Read, and refused for what it holds: no project header.
        {"largest.viZIV", "not a TERVOX project file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        std::string problem;
        EXPECT_FALSE(OPENMYCPTINPUTBINARYFILE(PathOf(c.path), problem));
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_EQ(CPTFILENUM, 0);
    }
}

TEST_F(ProjectFile, SaveThroughALinkWritesItsTarget) {
    CPTFILENUM = 1;
    CPTFILENAME(1).set("linked");
    std::filesystem::create_directories("real/sub");
    Spit("real/sub/p.viZIV", "old");
    // A relative link to a relative link, from another folder.
    std::filesystem::create_directory_symlink("real", "alias");
    std::filesystem::create_symlink("sub/p.viZIV", "real/inner.viZIV");
    std::filesystem::create_symlink("alias/inner.viZIV", "outer.viZIV");
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("outer.viZIV"), problem)) << problem;
    EXPECT_TRUE(std::filesystem::is_symlink("outer.viZIV"));
    EXPECT_TRUE(std::filesystem::is_symlink("real/inner.viZIV"));
    std::string b = Slurp("real/sub/p.viZIV");
    ASSERT_EQ(b.size(), 476u + 332);
    EXPECT_EQ(b.substr(476, 6), "linked");
    EXPECT_EQ(Entries("real/sub"), 1);

    std::filesystem::create_symlink("loop.viZIV", "loop.viZIV");
    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("loop.viZIV"), problem));
    EXPECT_TRUE(std::filesystem::is_symlink("loop.viZIV"));
}

TEST_F(ProjectFile, FailedSaveKeepsTheEarlierFile) {
    CPTFILENUM = 1;
    std::string problem;
    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("no/such/folder/p.viZIV"), problem));
    EXPECT_EQ(problem, "the file could not be written (No such file or directory)");

    // A target that cannot be replaced: a folder with something in it.
    std::filesystem::create_directories("failed/taken.viZIV/inside");
    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("failed/taken.viZIV"), problem));
    EXPECT_EQ(problem, "the file could not be replaced (Is a directory)");
    EXPECT_TRUE(std::filesystem::is_directory("failed/taken.viZIV/inside"));
    EXPECT_EQ(Entries("failed"), 1);
}

// A file the user may not write is not replaced; a replaced one keeps its mode and owner.
// Root may write anything, so for root a file without its owner's write bit is read-only.
TEST_F(ProjectFile, ReadOnlyFileIsRefusedAndAReplacedOneKeepsItsModeAndOwner) {
    CPTFILENUM = 1;
    std::string problem;
    Spit("locked.viZIV", "old");
    chmod("locked.viZIV", 0444);
    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("locked.viZIV"), problem));
    EXPECT_EQ(problem, "the file is read-only");
    EXPECT_EQ(Slurp("locked.viZIV"), "old");

    Spit("shared.viZIV", "old");
    chmod("shared.viZIV", 0660);
    // Only root can give a file away; then the new file must take the old owner back.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown("shared.viZIV", 65534, 65534), 0);
    }
    struct stat before {};
    stat("shared.viZIV", &before);
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("shared.viZIV"), problem)) << problem;
    struct stat after {};
    stat("shared.viZIV", &after);
    EXPECT_EQ(Slurp("shared.viZIV").size(), 476u + 332);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(after.st_ino, before.st_ino);
}

// The temporary file has a short name of its own, so the longest name the folder takes is
// saved; one byte more is refused by its length, before anything is written.
TEST_F(ProjectFile, EveryNameTheFolderTakesIsSavedAndALongerOneRefused) {
    CPTFILENUM = 1;
    CPTFILENAME(1).set("long");
    const std::string name = std::string(249, 'n') + ".viZIV";
    ASSERT_EQ(name.size(), 255u);
    std::filesystem::create_directory("names");
    const std::string longest = "names/" + name;
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf(longest), problem)) << problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf(longest), problem)) << problem;
    EXPECT_EQ(Slurp(longest).size(), 476u + 332);
    EXPECT_EQ(Entries("names"), 1);

    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("names/n" + name), problem));
    EXPECT_EQ(problem, "its name is longer than the 255 bytes a file name may have there");
    EXPECT_EQ(Entries("names"), 1);
}

TEST_F(ProjectFile, PathsLongerThanARecordNameAreWrittenAndReadWhole) {
    CPTFILENUM = 1;
    CPTFILENAME(1).set("deep");
    std::filesystem::path folder = std::filesystem::current_path();
    for (char c : {'a', 'b', 'c'})
        folder /= std::string(100, c);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "p.viZIV").string();
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf(path), problem)) << problem;
    INITIALISEVARIABLES();
    ASSERT_TRUE(OPENMYCPTINPUTBINARYFILE(PathOf(path), problem)) << problem;
    EXPECT_EQ(CPTFILENAME(1).str(), "deep");
}

// Save's system calls, each noted as it is made; open can be made to refuse the temporary
// file or the target, and the other calls to fail, as a full disk, a failing one or a folder
// that protects its files would. The first write notes the mode and owner of its file.
std::vector<std::string> calls;
int refuseOpen = 0, refuseTarget = 0, refuseReading = 0, refuseFolder = 0, failWrite = 0,
    failFsync = 0, failRename = 0, failChown = 0, failAllocate = 0, failAcl = 0;
// The system's own calls, which the noted ones make.
OsFileCalls systemCalls{};
// The call at which the process is killed, as a user's kill or a crash would end it: after a
// reservation or a sync is made, before a write.
const char *killAt = nullptr;
void KillAt(const std::string &call) {
    if (killAt && call == killAt) raise(SIGKILL);
}
std::string firstWrite;
off_t reserved = -1;
// Run as the file itself is looked up by its name, before it is opened.
void (*onLookUp)(const char *path) = nullptr;
std::string Named(int descriptor) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor))
        .filename()
        .string();
}
int NotedOpen(const char *path, int flags, mode_t mode) {
    calls.push_back("open " + std::filesystem::path(path).filename().string());
    if ((flags & O_PATH) && onLookUp) onLookUp(path);
    const int access = flags & O_ACCMODE;
    const int refused = (flags & O_EXCL)        ? refuseOpen
                        : access == O_RDWR      ? (refuseTarget ? refuseTarget : refuseReading)
                        : access == O_WRONLY    ? refuseTarget
                        : (flags & O_DIRECTORY) ? refuseFolder
                                                : 0;
    if (refused) {
        errno = refused;
        return -1;
    }
    return open(path, flags, mode);
}
ssize_t NotedWrite(int descriptor, const void *data, size_t size) {
    if (calls.empty() || calls.back() != "write " + Named(descriptor))
        calls.push_back("write " + Named(descriptor));
    struct stat status {};
    if (firstWrite.empty() && fstat(descriptor, &status) == 0) {
        char noted[64];
        std::snprintf(noted, sizeof noted, "%04o %u %u", unsigned(status.st_mode & 07777),
                      unsigned(status.st_uid), unsigned(status.st_gid));
        firstWrite = noted;
    }
    KillAt("write " + Named(descriptor));
    if (failWrite) {
        errno = failWrite;
        return -1;
    }
    return write(descriptor, data, size);
}
int NotedFsync(int descriptor) {
    calls.push_back("fsync " + Named(descriptor));
    if (failFsync) {
        errno = failFsync;
        return -1;
    }
    const int synced = fsync(descriptor);
    KillAt("fsync " + Named(descriptor));
    return synced;
}
int NotedRename(const char *from, const char *to) {
    calls.push_back("rename " + std::filesystem::path(from).filename().string() + " " +
                    std::filesystem::path(to).filename().string());
    if (failRename) {
        errno = failRename;
        return -1;
    }
    return rename(from, to);
}
int NotedFchown(int descriptor, uid_t owner, gid_t group) {
    calls.push_back("fchown " + Named(descriptor));
    if (failChown) {
        errno = failChown;
        return -1;
    }
    return fchown(descriptor, owner, group);
}
int NotedFsetxattr(int descriptor, const char *name, const void *value, size_t size, int flags) {
    calls.push_back("acl " + Named(descriptor));
    if (failAcl) {
        errno = failAcl;
        return -1;
    }
    return fsetxattr(descriptor, name, value, size, flags);
}
int NotedFremovexattr(int descriptor, const char *name) {
    calls.push_back("acl " + Named(descriptor));
    if (failAcl) {
        errno = failAcl;
        return -1;
    }
    return fremovexattr(descriptor, name);
}
// A reservation that fails may have lengthened the file part way, as some file systems do.
int NotedAllocate(int descriptor, off_t offset, off_t length) {
    calls.push_back("allocate " + Named(descriptor));
    reserved = length;
    struct stat status {};
    if (!failAllocate) {
        const int error = systemCalls.allocate(descriptor, offset, length);
        KillAt("allocate " + Named(descriptor));
        return error;
    }
    if (fstat(descriptor, &status) == 0)
        static_cast<void>(ftruncate(descriptor, status.st_size + length / 2));
    return failAllocate;
}

class SaveCalls : public testing::Test {
  protected:
    void SetUp() override {
        systemCalls = IOsFileCalls();
        IOsFileCalls() = {NotedOpen,   NotedWrite,    NotedFsync,     NotedRename,
                          NotedFchown, NotedAllocate, NotedFsetxattr, NotedFremovexattr};
        calls.clear();
        firstWrite.clear();
        reserved = -1;
        onLookUp = nullptr;
        killAt = nullptr;
        refuseOpen = refuseTarget = refuseReading = refuseFolder = failWrite = failFsync =
            failRename = failChown = failAllocate = failAcl = 0;
        std::filesystem::create_directory("saves");
        CPTFILENUM = 1;
        CPTFILENAME(1).set("noted");
    }
    void TearDown() override { IOsFileCalls() = systemCalls; }
};

bool Called(const std::string &call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The new file is written through the descriptor that made it, takes the old one's owner
// before its first byte and is on the disk before it takes the old one's place; the folder
// is synced after the rename.
TEST_F(SaveCalls, TheFileIsSyncedBeforeTheRenameAndTheFolderAfter) {
    Spit("saves/p.viZIV", "old");
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem)) << problem;
    ASSERT_EQ(calls.size(), 8u);
    const std::string temporary = calls[0].substr(5);
    EXPECT_TRUE(temporary.starts_with(".tervox-")) << temporary;
    const std::vector<std::string> wanted = {
        "open " + temporary,  "fchown " + temporary, "acl " + temporary,
        "write " + temporary, "fsync " + temporary,  "rename " + temporary + " p.viZIV",
        "open saves",         "fsync saves"};
    EXPECT_EQ(calls, wanted);
    EXPECT_EQ(Slurp("saves/p.viZIV").size(), 476u + 332);
}

// Replacing a private file, no other user may open the new one while the project goes in,
// whatever the umask lets new files have; it takes the old file's owner before that too.
TEST_F(SaveCalls, TheTemporaryIsPrivateAndOwnedBeforeItsFirstByte) {
    const mode_t umasked = umask(0);
    Spit("saves/p.viZIV", "old");
    chmod("saves/p.viZIV", 0600);
    std::string owner = std::to_string(geteuid()) + " " + std::to_string(getegid());
    if (geteuid() == 0) {
        ASSERT_EQ(chown("saves/p.viZIV", 1500, 2000), 0);
        owner = "1500 2000";
    }
    std::string problem;
    const bool saved = SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem);
    umask(umasked);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(firstWrite, "0600 " + owner);
    struct stat after {};
    stat("saves/p.viZIV", &after);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
}

// The ways a save comes to write the file itself: the call that fails and how.
struct Route {
    const char *why;
    int *fails;
    int error;
};
const Route INPLACE[] = {{"the folder takes no new file", &refuseOpen, EACCES},
                         {"the owner cannot be given", &failChown, EPERM},
                         {"the ACL cannot be given", &failAcl, EPERM},
                         {"a sticky folder refuses the rename", &failRename, EPERM},
                         {"the folder refuses the rename", &failRename, EACCES}};

void Take(const Route &route) {
    calls.clear();
    refuseOpen = failChown = failAcl = failRename = 0;
    *route.fails = route.error;
}

// A reservation the disk refuses ends the save in place before the first old byte is
// written over, whichever way the save came to write the file itself.
TEST_F(SaveCalls, AFullDiskFoundByTheReservationLeavesTheFileAsItWas) {
    std::string old(5000, 'x');
    for (size_t k = 0; k < old.size(); ++k)
        old[k] = char(k * 7);
    for (const Route &route : INPLACE) {
        SCOPED_TRACE(route.why);
        Spit("saves/p.viZIV", old);
        Take(route);
        failAllocate = ENOSPC;
        std::string problem;
        EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem));
        EXPECT_EQ(problem, "the file could not be written (No space left on device)");
        EXPECT_TRUE(Slurp("saves/p.viZIV") == old);
        EXPECT_TRUE(Called("allocate p.viZIV"));
        EXPECT_FALSE(Called("write p.viZIV"));
        EXPECT_EQ(Entries("saves"), 1);
    }
}

// Where the folder takes no new file, refuses to replace the old one, or the old file's
// owner cannot be given to a new one, a file the user may write is written in place,
// keeping its mode and owner; without such a file, nothing is written and the reason said.
TEST_F(SaveCalls, AFileThatCannotBeReplacedIsWrittenInPlace) {
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/q.viZIV"), problem)) << problem;
    const std::string wanted = Slurp("saves/q.viZIV");
    std::filesystem::remove("saves/q.viZIV");
    for (const Route &route : INPLACE) {
        SCOPED_TRACE(route.why);
        Spit("saves/p.viZIV", std::string(5000, 'x'));
        chmod("saves/p.viZIV", 0640);
        if (geteuid() == 0) {
            ASSERT_EQ(chown("saves/p.viZIV", 1500, 2000), 0);
        }
        struct stat before {};
        stat("saves/p.viZIV", &before);
        Take(route);
        ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem)) << problem;
        EXPECT_EQ(problem, "");
        EXPECT_TRUE(Slurp("saves/p.viZIV") == wanted);
        struct stat after {};
        stat("saves/p.viZIV", &after);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(Entries("saves"), 1);
        EXPECT_TRUE(Called("fsync p.viZIV"));
    }

    // The file itself refused too: the owner is not given away, and the file stays.
    Take(INPLACE[1]);
    refuseTarget = EACCES;
    Spit("saves/p.viZIV", "old");
    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem));
    EXPECT_EQ(problem, "the file could not be written (Permission denied)");
    EXPECT_EQ(Slurp("saves/p.viZIV"), "old");
    EXPECT_EQ(Entries("saves"), 1);

    // No file to write in place.
    failChown = refuseTarget = 0;
    refuseOpen = EACCES;
    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/new.viZIV"), problem));
    EXPECT_EQ(problem, "the file could not be written (Permission denied)");
    EXPECT_FALSE(std::filesystem::exists("saves/new.viZIV"));
}

// Every failure says why; the old file stays as it was but where it is written in place.
TEST_F(SaveCalls, FailedWritesAndSyncsSayWhy) {
    struct Case {
        int refuse, write, sync;
        const char *problem;
        bool keepsOld;
    };
    const Case cases[] = {
        {0, ENOSPC, 0, "the file could not be written (No space left on device)", true},
        {0, 0, EIO, "the file could not be written (Input/output error)", true},
        {EACCES, ENOSPC, 0,
         "the file could not be written in place and may be incomplete (No space left on "
         "device)",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.problem);
        Spit("saves/p.viZIV", "old");
        refuseOpen = c.refuse;
        failWrite = c.write;
        failFsync = c.sync;
        std::string problem;
        EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem));
        EXPECT_EQ(problem, c.problem);
        if (c.keepsOld) {
            EXPECT_EQ(Slurp("saves/p.viZIV"), "old");
        }
        EXPECT_EQ(Entries("saves"), 1);
    }
}

// As the system library reserves room where the file system cannot: a zero goes into every
// block that may be a hole, each read first, so a file open only for writing is refused with
// EBADF. The disk takes roomLeft more bytes at most, and fills part way.
off_t roomLeft = -1;
int EmulatedAllocate(int descriptor, off_t offset, off_t length) {
    calls.push_back("allocate " + Named(descriptor));
    reserved = length;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return errno;
    constexpr off_t BLOCK = 4096;
    for (off_t at = offset + (length - 1) % BLOCK; at < offset + length; at += BLOCK) {
        if (at < status.st_size) {
            unsigned char byte = 0;
            const ssize_t got = pread(descriptor, &byte, 1, at);
            if (got < 0) return errno;
            if (got == 1 && byte != 0) continue;
        }
        if (roomLeft >= 0 && at >= status.st_size + roomLeft) return ENOSPC;
        if (pwrite(descriptor, "", 1, at) != 1) return errno;
    }
    KillAt("allocate " + Named(descriptor));
    return 0;
}

// Old bytes that are not all zero, as a project's are.
std::string OldProject() {
    std::string old(5000, 'x');
    for (size_t k = 0; k < old.size(); ++k)
        old[k] = char(k * 7);
    return old;
}

// Where the file system cannot reserve room, the file is opened for reading too, so that the
// system library can make room the way it does there: a save in place succeeds however it
// was come to, and a disk that fills part way leaves the old file as it was. A file the user
// may write but not read is then left as it was, and the message says why.
TEST_F(SaveCalls, WhereNoRoomCanBeReservedTheFileIsStillWrittenInPlace) {
    IOsFileCalls().allocate = EmulatedAllocate;
    FillStore(2, 3000);
    const std::string wanted = LaidOut();
    for (const Route &route : INPLACE) {
        SCOPED_TRACE(route.why);
        Spit("saves/p.viZIV", OldProject());
        Take(route);
        std::string problem;
        ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem)) << problem;
        EXPECT_TRUE(Slurp("saves/p.viZIV") == wanted);
        EXPECT_EQ(Entries("saves"), 1);
    }

    struct Case {
        const char *what;
        off_t room;
        int reading;
        const char *problem;
    };
    const Case cases[] = {
        {"a disk that fills", 50'000, 0, "the file could not be written (No space left on device)"},
        {"a file that may not be read", -1, EACCES,
         "the file could not be written (its disk makes room for a file only by reading it, "
         "and the file may not be read)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Spit("saves/p.viZIV", OldProject());
        Take(INPLACE[0]);
        roomLeft = c.room;
        refuseReading = c.reading;
        std::string problem;
        EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_TRUE(Slurp("saves/p.viZIV") == OldProject());
        EXPECT_FALSE(Called("write p.viZIV"));
        EXPECT_EQ(Entries("saves"), 1);
    }
    roomLeft = -1;

    // A disk that reserves room needs no reading.
    IOsFileCalls().allocate = NotedAllocate;
    Spit("saves/p.viZIV", OldProject());
    Take(INPLACE[0]);
    refuseReading = EACCES;
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem)) << problem;
    EXPECT_TRUE(Slurp("saves/p.viZIV") == wanted);
}

// The room made sure of before the first old byte is written over is the whole project.
TEST_F(SaveCalls, TheRoomReservedIsTheLengthWritten) {
    const int stores[][2] = {{1, 0}, {1, 2756}, {3, 100}};
    for (const auto &store : stores) {
        SCOPED_TRACE(std::to_string(store[0]) + " records of " + std::to_string(store[1]));
        FillStore(store[0], store[1]);
        Spit("saves/p.viZIV", "old");
        Take(INPLACE[0]);
        reserved = -1;
        std::string problem;
        ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem)) << problem;
        EXPECT_EQ(reserved, off_t(Slurp("saves/p.viZIV").size()));
    }
}

// The save run in a child process that is killed at the call named; whether it was.
bool SaveKilledAt(const std::string &path, const char *call) {
    const pid_t child = fork();
    if (child == 0) {
        killAt = call;
        std::string problem;
        SAVEMYCPTINPUTBINARYFILE(PathOf(path), problem);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A save in place of a larger project over a smaller one, killed at each call before its
// first byte, leaves a file that Open reads as the old project: on a disk that reserves room,
// the old project byte for byte. The next save writes the new project, and nothing after it.
void KilledBeforeItsFirstByteOpensAsTheOldProject(const std::string &folder, bool reserves) {
    const std::string path = folder + "/p.viZIV";
    for (const char *call : {"allocate p.viZIV", "fsync p.viZIV", "write p.viZIV"}) {
        SCOPED_TRACE(call);
        FillStore(1, 2756);
        const std::string old = LaidOut();
        Spit(path, old);
        FillStore(3, 7276);
        Take(INPLACE[0]);
        ASSERT_TRUE(SaveKilledAt(path, call));
        if (reserves) {
            EXPECT_TRUE(Slurp(path) == old);
        }
        INITIALISEVARIABLES();
        std::string problem;
        ASSERT_TRUE(OPENMYCPTINPUTBINARYFILE(PathOf(path), problem)) << problem;
        EXPECT_TRUE(LaidOut() == old);

        FillStore(3, 7276);
        ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf(path), problem)) << problem;
        EXPECT_TRUE(Slurp(path) == LaidOut());
        EXPECT_EQ(Entries(folder), 1);
    }
}

// Whether the folder's disk reserves room for a file without lengthening it.
bool ReservesRoom(const std::string &folder) {
    const std::string probe = folder + "/probe";
    Spit(probe, "probe");
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CLOEXEC);
    const bool reserves = fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, 8192) == 0;
    close(descriptor);
    std::filesystem::remove(probe);
    return reserves;
}

// On the test's own disk and on one where the system library makes room.
TEST_F(SaveCalls, ASaveInPlaceKilledBeforeItsFirstByteOpensAsTheOldProject) {
    KilledBeforeItsFirstByteOpensAsTheOldProject("saves", ReservesRoom("saves"));
    IOsFileCalls().allocate = EmulatedAllocate;
    KilledBeforeItsFirstByteOpensAsTheOldProject("saves", false);
}

// A new file renamed whole into a folder that cannot be opened to sync it, one the user may
// write but not read, is saved; a folder that fails otherwise still fails the save.
TEST_F(SaveCalls, AFolderThatCannotBeOpenedToSyncIsNoFailedSave) {
    struct Case {
        int refuse;
        bool saved;
        const char *problem;
    };
    const Case cases[] = {
        {EACCES, true, ""},
        {EIO, false,
         "the file was replaced, but its folder could not be synced to the disk (Input/output "
         "error)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refuse);
        std::filesystem::remove("saves/p.viZIV");
        refuseFolder = c.refuse;
        std::string problem = "earlier";
        EXPECT_EQ(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem), c.saved);
        EXPECT_EQ(problem, c.problem);
        EXPECT_TRUE(Slurp("saves/p.viZIV") == LaidOut());
        EXPECT_TRUE(Called("open saves"));
    }
}

// Made beside the file, then renamed over it, so that it cannot take the old file's inode.
void PipeInPlace(const char *path) {
    mkfifo("saves/swapped", 0666);
    std::filesystem::rename("saves/swapped", path);
}
void OtherFileInPlace(const char *path) {
    Spit("saves/swapped", "other");
    std::filesystem::rename("saves/swapped", path);
}

// The file written in place is the regular file that was checked: a pipe or another file
// put in its place after the check is not opened for writing, nothing waits on it and
// nothing is written.
TEST_F(SaveCalls, AFilePutInPlaceAfterTheCheckIsNotWritten) {
    struct Case {
        const char *what;
        void (*swap)(const char *path);
        const char *problem;
    };
    const Case cases[] = {
        {"a pipe", PipeInPlace, "it is not a regular file"},
        {"another file", OtherFileInPlace, "another file took its place while it was saved"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("saves/p.viZIV");
        Spit("saves/p.viZIV", "old");
        Take(INPLACE[0]);
        onLookUp = c.swap;
        std::string problem;
        EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf("saves/p.viZIV"), problem));
        EXPECT_EQ(problem, c.problem);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls.back(), "open p.viZIV");
        EXPECT_EQ(Entries("saves"), 1);
    }
    EXPECT_EQ(Slurp("saves/p.viZIV"), "other");
}

// A pipe or a socket is not swapped for a file, named directly or through a link.
TEST_F(ProjectFile, OnlyARegularFileIsReplaced) {
    CPTFILENUM = 1;
    std::filesystem::create_directory("special");
    ASSERT_EQ(mkfifo("special/pipe.viZIV", 0644), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "special/socket.viZIV");
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    std::filesystem::create_symlink("pipe.viZIV", "special/link.viZIV");
    for (const char *name : {"special/pipe.viZIV", "special/socket.viZIV", "special/link.viZIV"}) {
        SCOPED_TRACE(name);
        std::string problem;
        EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf(name), problem));
        EXPECT_EQ(problem, "it is not a regular file");
    }
    close(listener);
    EXPECT_TRUE(std::filesystem::is_fifo("special/pipe.viZIV"));
    EXPECT_TRUE(std::filesystem::is_socket("special/socket.viZIV"));
    EXPECT_TRUE(std::filesystem::is_symlink("special/link.viZIV"));
    EXPECT_EQ(Entries("special"), 3);
}

// The save's result, as the child that took another user's ids reports it.
struct Outcome {
    bool saved = false;
    std::string problem;
    std::string firstWrite;
};

Outcome SaveAsUser(const User &user, const std::string &path) {
    const std::string said = AsUser(user, [&path] {
        firstWrite.clear();
        std::string problem;
        const bool saved = SAVEMYCPTINPUTBINARYFILE(PathOf(path), problem);
        return (saved ? "1" : "0") + problem + "\n" + firstWrite;
    });
    const size_t line = said.find('\n');
    if (line == std::string::npos) return {false, "the user's ids could not be taken", ""};
    return {said[0] == '1', said.substr(1, line - 1), said.substr(line + 1)};
}

// A link that user 1500 (of the group) planted at planted to the user's file target: the save
// is refused, naming the link, and neither the file nor the link changes.
void ExpectPlantedLinkRefused(const User &user, const std::string &target,
                              const std::string &planted, gid_t group) {
    ASSERT_EQ(symlink(target.c_str(), planted.c_str()), 0);
    ASSERT_EQ(lchown(planted.c_str(), 1500, group), 0);
    const std::string before = Slurp(target);
    const Outcome outcome = SaveAsUser(user, planted);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.problem,
              "the link " + planted +
                  " belongs to another user of a shared folder and is not followed");
    EXPECT_EQ(Slurp(target), before);
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
}

// Whether the user may open the file for reading, or the system's reason.
std::string Reads(const User &user, const std::string &path) {
    return AsUser(user, [&path] {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return std::string(std::strerror(errno));
        close(descriptor);
        return std::string("reads");
    });
}

// A folder of the given owner and mode outside the test's own, which others may not enter.
struct Folder {
    std::string path;
    Folder(uid_t uid, gid_t gid, mode_t mode,
           const std::filesystem::path &parent = std::filesystem::temp_directory_path())
        : path((parent / "tervox-user-XXXXXX").string()) {
        if (!mkdtemp(path.data()) || chown(path.c_str(), uid, gid) != 0 ||
            chmod(path.c_str(), mode) != 0)
            throw std::runtime_error("no folder " + path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The file as a user left it, of the given owner and mode.
void Give(const std::string &path, const std::string &bytes, uid_t uid, gid_t gid, mode_t mode) {
    Spit(path, bytes);
    ASSERT_EQ(chown(path.c_str(), uid, gid), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// Saves by users other than root, with the calls noted as in SaveCalls.
class AnotherUser : public SaveCalls {
  protected:
    void SetUp() override {
        SaveCalls::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    }
};

// The user may write the folder, so only the refusal keeps the save from replacing root's file.
TEST_F(AnotherUser, AFileTheUserMayNotWriteIsNotReplaced) {
    Folder folder(0, 0, 0777);
    const std::string path = folder.path + "/root.viZIV";
    Give(path, "old", 0, 0, 0644);
    const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.problem, "the file is read-only");
    EXPECT_EQ(Slurp(path), "old");
}

TEST_F(AnotherUser, TheTemporaryIsPrivateFromItsFirstByte) {
    Folder folder(1234, 1234, 0755);
    const std::string path = folder.path + "/own.viZIV";
    Give(path, "old", 1234, 1234, 0600);
    const mode_t umasked = umask(0);
    const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
    umask(umasked);
    ASSERT_TRUE(outcome.saved) << outcome.problem;
    EXPECT_EQ(outcome.firstWrite, "0600 1234 1234");
    EXPECT_TRUE(Slurp(path) == LaidOut());
}

// Files the user may write but cannot replace, in folders under the given one: the user
// cannot give another owner to a new file or put one in the folder, so the file itself is
// written and keeps its owner and mode.
void SavedInPlaceKeepingTheirOwners(const std::filesystem::path &parent) {
    struct Case {
        const char *what;
        mode_t folderMode;
        gid_t folderGroup;
        uid_t owner;
        gid_t group;
        mode_t mode;
        User user;
    };
    const Case cases[] = {
        {"a group's file in a folder that passes on its group",
         02775,
         2000,
         1500,
         2000,
         0660,
         {1234, 1234, {2000}}},
        {"root's file open to all in a folder open to all", 0777, 0, 0, 0, 0666, {1234, 1234, {}}},
        {"the user's own file in a folder it may not write",
         0755,
         0,
         1234,
         1234,
         0644,
         {1234, 1234, {}}},
    };
    CPTFILENAME(1).set("kept");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder(0, c.folderGroup, c.folderMode, parent);
        const std::string path = folder.path + "/p.viZIV";
        Give(path, std::string(5000, 'x'), c.owner, c.group, c.mode);
        struct stat before {};
        stat(path.c_str(), &before);
        const Outcome outcome = SaveAsUser(c.user, path);
        ASSERT_TRUE(outcome.saved) << outcome.problem;
        struct stat after {};
        stat(path.c_str(), &after);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(Slurp(path) == LaidOut());
        EXPECT_EQ(Entries(folder.path), 1);
    }
}

TEST_F(AnotherUser, AFileOfAnotherOwnerKeepsItsOwner) {
    SavedInPlaceKeepingTheirOwners(std::filesystem::temp_directory_path());
}

// A file system of its own, small enough to fill, let go however the test ends.
struct SmallDisk {
    Folder folder{0, 0, 0755};
    int error = 0;
    explicit SmallDisk(const char *options) {
        if (mount("tervox", folder.path.c_str(), "tmpfs", 0, options) != 0) error = errno;
    }
    ~SmallDisk() {
        if (!error) umount2(folder.path.c_str(), MNT_DETACH);
    }
};

// A user's project in a folder only root may write, saved over by the user with a project
// larger than the disk holds: the file stays as it was and the message names the full disk.
TEST_F(AnotherUser, AFullSmallDiskLeavesTheOldProjectWhole) {
    SmallDisk disk("size=320k,mode=0755");
    if (disk.error) GTEST_SKIP() << "no tmpfs may be mounted here: " << std::strerror(disk.error);
    const std::string path = disk.folder.path + "/p.viZIV";
    FillStore(1, 2756);
    const std::string old = LaidOut();
    ASSERT_EQ(old.size(), 89'000u);
    Give(path, old, 1234, 1234, 0644);
    FillStore(3, 7276);
    ASSERT_EQ(LaidOut().size(), 699'968u);
    const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.problem, "the file could not be written (No space left on device)");
    EXPECT_TRUE(Slurp(path) == old);
    EXPECT_EQ(Entries(disk.folder.path), 1);
}

// A file system of its own on a loop device, made by the command given.
struct LoopDisk {
    Folder folder{0, 0, 0755};
    std::string image = folder.path + ".img";
    std::string error;
    LoopDisk(off_t size, const std::string &make) {
        const std::string made = make + " " + image + " >/dev/null 2>&1";
        const std::string mounted =
            "mount -o loop " + image + " " + folder.path + " >/dev/null 2>&1";
        Spit(image, "");
        if (truncate(image.c_str(), size) != 0)
            error = "no image";
        else if (std::system(made.c_str()) != 0)
            error = make + " could not make the disk";
        else if (std::system(mounted.c_str()) != 0)
            error = "no loop device may be mounted here";
    }
    ~LoopDisk() {
        if (error.empty()) umount2(folder.path.c_str(), MNT_DETACH);
        std::filesystem::remove(image);
    }
    // Bytes the disk still takes, once what was written is on it.
    off_t Free() const {
        const int descriptor = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        syncfs(descriptor);
        close(descriptor);
        struct statvfs status {};
        statvfs(folder.path.c_str(), &status);
        return off_t(status.f_bavail) * off_t(status.f_bsize);
    }
    // Files of filler, until the disk takes room bytes at most.
    void FillTo(off_t room) {
        constexpr int PIECES = 1000;
        for (int n = 0; n < PIECES && Free() > room; ++n) {
            const off_t piece = std::max(Free() - room, off_t(4096));
            Spit(folder.path + "/filler" + std::to_string(fillers++),
                 std::string(size_t(piece), 'f'));
        }
    }
    void Empty() {
        for (; fillers > 0; --fillers)
            std::filesystem::remove(folder.path + "/filler" + std::to_string(fillers - 1));
    }
    int fillers = 0;
};

// ext4 made without extents, as older disks were: it cannot reserve room for a file, and
// root takes no share of it for itself.
constexpr char WITHOUTEXTENTS[] = "mkfs.ext4 -q -F -b 1024 -m 0 -O ^extent,^64bit,^flex_bg";

// On a disk that cannot reserve room, the files that must be written in place are saved and
// keep their owners; a file the user may not read is left as it was, and so is the old
// project when the disk is full, each with a message that says why.
TEST_F(AnotherUser, ADiskThatCannotReserveRoomSavesInPlaceOrKeepsTheOldProject) {
    LoopDisk disk(4 << 20, WITHOUTEXTENTS);
    if (!disk.error.empty()) GTEST_SKIP() << disk.error;
    {
        Spit(disk.folder.path + "/probe", "probe");
        const int probe = open((disk.folder.path + "/probe").c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_NE(fallocate(probe, 0, 0, 8192), 0);
        EXPECT_EQ(errno, EOPNOTSUPP);
        close(probe);
        std::filesystem::remove(disk.folder.path + "/probe");
    }
    SavedInPlaceKeepingTheirOwners(disk.folder.path);

    Folder folder(0, 0, 0755, disk.folder.path);
    const std::string path = folder.path + "/p.viZIV";
    Give(path, std::string(5000, 'x'), 1234, 1234, 0200);
    Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.problem, "the file could not be written (its disk makes room for a file "
                               "only by reading it, and the file may not be read)");
    EXPECT_EQ(Slurp(path), std::string(5000, 'x'));

    FillStore(1, 2756);
    const std::string old = LaidOut();
    Give(path, old, 1234, 1234, 0644);
    FillStore(3, 7276);
    Spit(disk.folder.path + "/filler", std::string(size_t(disk.Free() - 100'000), 'f'));
    ASSERT_LT(disk.Free(), off_t(LaidOut().size() - old.size()));
    outcome = SaveAsUser({1234, 1234, {}}, path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.problem, "the file could not be written (No space left on device)");
    EXPECT_TRUE(Slurp(path) == old);
    EXPECT_EQ(Entries(folder.path), 1);
}

// In memory, which reserves room, and on a disk that cannot.
TEST_F(AnotherUser, ASaveInPlaceKilledBeforeItsFirstByteOpensAsTheOldProjectOnEveryDisk) {
    {
        SmallDisk memory("size=8m,mode=0755");
        if (memory.error) GTEST_SKIP() << "no tmpfs may be mounted here";
        ASSERT_TRUE(ReservesRoom(memory.folder.path));
        KilledBeforeItsFirstByteOpensAsTheOldProject(memory.folder.path, true);
    }
    LoopDisk disk(8 << 20, WITHOUTEXTENTS);
    if (!disk.error.empty()) GTEST_SKIP() << disk.error;
    Folder folder(0, 0, 0755, disk.folder.path);
    KilledBeforeItsFirstByteOpensAsTheOldProject(folder.path, false);
}

// On a nearly full copy-on-write disk, a user's 3.5 MB project saved over in place by one of
// 711 KB: with less free room than that, the old project stays whole and the message names
// the full disk; with room enough, the file itself is written.
TEST_F(AnotherUser, ANearlyFullCopyOnWriteDiskKeepsTheOldProjectWhole) {
    LoopDisk disk(120 << 20, "mkfs.btrfs -q -f");
    if (!disk.error.empty()) GTEST_SKIP() << disk.error;
    Folder folder(0, 0, 0755, disk.folder.path);
    const std::string path = folder.path + "/p.viZIV";
    FillStore(11, 10000);
    const std::string old = LaidOut();
    ASSERT_EQ(old.size(), 3'524'128u);
    Give(path, old, 1234, 1234, 0644);
    FillStore(3, 7395);
    ASSERT_EQ(LaidOut().size(), 711'392u);
    struct stat before {};
    stat(path.c_str(), &before);
    for (off_t room : {600 << 10, 300 << 10, 150 << 10}) {
        SCOPED_TRACE(room);
        disk.FillTo(room);
        ASSERT_GT(disk.Free(), room - (64 << 10));
        const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.problem, "the file could not be written (No space left on device)");
        EXPECT_TRUE(Slurp(path) == old);
    }
    disk.Empty();
    disk.FillTo(16 << 20);
    ASSERT_GT(disk.Free(), (16 << 20) - (64 << 10));
    const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
    ASSERT_TRUE(outcome.saved) << outcome.problem;
    EXPECT_TRUE(Slurp(path) == LaidOut());
    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Entries(folder.path), 1);
}

// A drop folder: the user may put a file in it but not list it, so it cannot be opened to
// be synced. The new project is written and renamed whole, and that is a save.
TEST_F(AnotherUser, AFolderTheUserMayWriteButNotReadTakesANewProject) {
    Folder folder(0, 0, 0733);
    const std::string path = folder.path + "/new.viZIV";
    const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
    ASSERT_TRUE(outcome.saved) << outcome.problem;
    EXPECT_EQ(outcome.problem, "");
    EXPECT_TRUE(Slurp(path) == LaidOut());
    EXPECT_EQ(Entries(folder.path), 1);
}

// On a disk mounted read-only the reason is the disk, not the file's mode, for the user's
// own file, a new name and root's file marked read-only.
TEST_F(AnotherUser, ADiskMountedReadOnlyIsNamed) {
    SmallDisk disk("size=1m,mode=0777");
    if (disk.error) GTEST_SKIP() << "no tmpfs may be mounted here";
    const std::string own = disk.folder.path + "/own.viZIV";
    const std::string marked = disk.folder.path + "/marked.viZIV";
    Give(own, "old", 1234, 1234, 0644);
    Give(marked, "old", 0, 0, 0444);
    ASSERT_EQ(mount("tervox", disk.folder.path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr),
              0);
    const std::string refused = "the file could not be written (Read-only file system)";
    for (const std::string &path : {own, disk.folder.path + "/new.viZIV"}) {
        SCOPED_TRACE(path);
        const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.problem, refused);
    }
    std::string problem;
    EXPECT_FALSE(SAVEMYCPTINPUTBINARYFILE(PathOf(marked), problem));
    EXPECT_EQ(problem, refused);
    EXPECT_EQ(Slurp(own), "old");
    EXPECT_EQ(Slurp(marked), "old");
    EXPECT_EQ(Entries(disk.folder.path), 2);
}

// A link another user planted in a sticky folder open to all is not followed, as a system
// that protects such links would not follow it: the save is refused, naming the link, and
// the user's file it points to stays as it was. The user's own links there, and the
// folder owner's, are followed.
TEST_F(AnotherUser, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    Folder shared(0, 0, 01777);
    Folder home(1234, 1234, 0700);
    const std::string notes = home.path + "/notes.txt";
    Give(notes, "the user's notes", 1234, 1234, 0600);
    ExpectPlantedLinkRefused({1234, 1234, {}}, notes, shared.path + "/evil.viZIV", 1500);

    for (uid_t owner : {1234u, 0u}) {
        SCOPED_TRACE(owner);
        const std::string file = home.path + "/p" + std::to_string(owner) + ".viZIV";
        const std::string link = shared.path + "/own" + std::to_string(owner) + ".viZIV";
        Give(file, "old", 1234, 1234, 0600);
        ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), owner, owner), 0);
        const Outcome outcome = SaveAsUser({1234, 1234, {}}, link);
        ASSERT_TRUE(outcome.saved) << outcome.problem;
        EXPECT_TRUE(Slurp(file) == LaidOut());
    }
}

// Every link of the path is judged, not only the last name: a folder link planted in a shared
// folder, alone or behind a link of the user's own, is not followed to the user's project.
TEST_F(AnotherUser, AFolderLinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    Folder shared(0, 0, 01777);
    Folder home(1234, 1234, 0700);
    const std::string project = home.path + "/p.viZIV";
    Give(project, "the user's project", 1234, 1234, 0600);
    const std::string planted = shared.path + "/dirlink";
    ASSERT_EQ(symlink(home.path.c_str(), planted.c_str()), 0);
    ASSERT_EQ(lchown(planted.c_str(), 1500, 1500), 0);
    const std::string own = shared.path + "/mine";
    ASSERT_EQ(symlink("dirlink/p.viZIV", own.c_str()), 0);
    ASSERT_EQ(lchown(own.c_str(), 1234, 1234), 0);
    for (const std::string &path : {planted + "/p.viZIV", own}) {
        SCOPED_TRACE(path);
        const Outcome outcome = SaveAsUser({1234, 1234, {}}, path);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.problem,
                  "the link " + planted +
                      " belongs to another user of a shared folder and is not followed");
        EXPECT_EQ(Slurp(project), "the user's project");
    }
    EXPECT_EQ(Entries(home.path), 1);
}

// In a shared folder, sticky and open to others or to its group, the project goes only into the
// user's own file with no other link: another user's file, one a group member may change, and a
// hard link to one of the user's files are refused and left as they were, the write in place
// included, and a link a group member planted is not followed.
TEST_F(AnotherUser, OnlyTheUsersOwnFileOfASharedFolderTakesTheProject) {
    Folder home(1234, 1234, 0700);
    const std::string mine = home.path + "/mine.viZIV";
    Give(mine, "the user's project", 1234, 1234, 0600);
    struct Case {
        const char *what;
        mode_t folderMode;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool hardLink;
        std::string problem;
    };
    const std::string theirs = "it belongs to another user of a shared folder";
    const Case cases[] = {
        {"another user's file open to all", 01777, 1500, 1500, 0666, false, theirs},
        {"a group's file in a sticky folder", 01777, 1500, 2000, 0660, false, theirs},
        {"a member's file in a sticky group folder", 01770, 1500, 2000, 0666, false, theirs},
        {"a hard link to the user's file", 01777, 1234, 1234, 0600, true, "it has other links"},
        {"a hard link in a sticky group folder", 01770, 1234, 1234, 0600, true,
         "it has other links"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder(0, 2000, c.folderMode);
        const std::string path = folder.path + "/p.viZIV";
        if (c.hardLink)
            ASSERT_EQ(link(mine.c_str(), path.c_str()), 0);
        else
            Give(path, "theirs", c.owner, c.group, c.mode);
        const Outcome outcome = SaveAsUser({1234, 1234, {2000}}, path);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.problem, c.problem);
        EXPECT_EQ(Slurp(path), c.hardLink ? "the user's project" : "theirs");
        EXPECT_EQ(Slurp(mine), "the user's project");
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(Entries(folder.path), 1);
    }

    Folder group(0, 2000, 01770);
    ExpectPlantedLinkRefused({1234, 1234, {2000}}, mine, group.path + "/p.viZIV", 2000);

    // The user's own file there is saved.
    const std::string own = group.path + "/own.viZIV";
    Give(own, "old", 1234, 1234, 0600);
    const Outcome saved = SaveAsUser({1234, 1234, {2000}}, own);
    ASSERT_TRUE(saved.saved) << saved.problem;
    EXPECT_TRUE(Slurp(own) == LaidOut());
}

// An access ACL as the system keeps it: a version, then each entry's tag, permissions and id.
constexpr unsigned OWNER = 0x01, NAMEDUSER = 0x02, OWNINGGROUP = 0x04, MASK = 0x10, OTHERS = 0x20,
                   NOID = 0xFFFFFFFF;
std::string Acl(std::initializer_list<std::array<unsigned, 3>> entries) {
    std::string bytes;
    const auto put = [&bytes](unsigned value, int size) {
        for (int k = 0; k < size; ++k)
            bytes += char((value >> (8 * k)) & 0xFF);
    };
    put(2, 4);
    for (const auto &entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return bytes;
}

std::string AccessAclOf(const std::string &path) {
    char acl[256];
    const ssize_t size = lgetxattr(path.c_str(), "system.posix_acl_access", acl, sizeof acl);
    return size < 0 ? std::string() : std::string(acl, size_t(size));
}

// A file replaced through the new one lets in whom it let in: its ACL's entries are kept, so
// a member of its group whom the ACL keeps out still cannot read it, and a file without an
// ACL gets none from its folder.
TEST_F(AnotherUser, AReplacedFileKeepsWhomItsAclLetsIn) {
    Folder folder(1234, 1234, 0755);
    const std::string path = folder.path + "/p.viZIV";
    Give(path, "old", 1234, 2000, 0660);
    const std::string acl = Acl({{OWNER, 6, NOID},
                                 {NAMEDUSER, 6, 1500},
                                 {OWNINGGROUP, 0, NOID},
                                 {MASK, 6, NOID},
                                 {OTHERS, 0, NOID}});
    if (setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "no ACL may be set here: " << std::strerror(errno);
    const std::string carried = AccessAclOf(path);
    struct stat before {};
    stat(path.c_str(), &before);
    Outcome outcome = SaveAsUser({1234, 1234, {2000}}, path);
    ASSERT_TRUE(outcome.saved) << outcome.problem;
    struct stat after {};
    stat(path.c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(AccessAclOf(path), carried);
    EXPECT_EQ(Reads({1600, 1600, {2000}}, path), "Permission denied");
    EXPECT_EQ(Reads({1500, 1500, {}}, path), "reads");

    // The folder would give a new file an ACL that lets user 1500 in.
    const std::string given = Acl({{OWNER, 7, NOID},
                                   {NAMEDUSER, 7, 1500},
                                   {OWNINGGROUP, 5, NOID},
                                   {MASK, 7, NOID},
                                   {OTHERS, 5, NOID}});
    ASSERT_EQ(
        setxattr(folder.path.c_str(), "system.posix_acl_default", given.data(), given.size(), 0),
        0);
    Give(path, "old", 1234, 1234, 0640);
    ASSERT_EQ(removexattr(path.c_str(), "system.posix_acl_access"), 0);
    outcome = SaveAsUser({1234, 1234, {}}, path);
    ASSERT_TRUE(outcome.saved) << outcome.problem;
    EXPECT_EQ(AccessAclOf(path), "");
    EXPECT_EQ(Reads({1500, 1500, {}}, path), "Permission denied");
}

// Open says why a file could not be read, and calls only a file without bytes empty.
TEST_F(ProjectFile, ReadErrorsNameTheSystemsReason) {
    std::string problem;
    EXPECT_FALSE(OPENMYCPTINPUTBINARYFILE(PathOf("/proc/self/mem"), problem));
    EXPECT_EQ(problem, "it cannot be read (Input/output error)");
    Spit("empty.viZIV", "");
    EXPECT_FALSE(OPENMYCPTINPUTBINARYFILE(PathOf("empty.viZIV"), problem));
    EXPECT_EQ(problem, "it is empty");
    EXPECT_EQ(CPTFILENUM, 0);
}

} // namespace
