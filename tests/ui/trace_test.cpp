/*
 * Checks the trace writer. Each DebugTrace call appends one CRLF-ended line to a file named debug,
 * in the directory that is current at the first call. A line is the label, "=", then the value.
 * Integers are written in decimal, doubles in short exponent or fixed form, and floats at their
 * own precision. When debug cannot be created the writer tries debug.txt, then debug.dat. Each
 * case runs in a child process through EXPECT_EXIT because the file is fixed once per process.
 */
#include "ui/trace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

// Each run is a child process, so each one writes its first trace line afresh.
namespace {

// Reads the whole file in binary so the CRLF endings are compared exactly.
std::string Slurp(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Removes whatever an earlier run left, so each test starts from an empty directory.
fs::path FreshDir(const std::string &name) {
    fs::path dir = fs::current_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(TraceFile, LinesAndValueForms) {
    fs::path dir = FreshDir("lines");
    // The expected text lacks this line, so the first trace call replaces an old file rather than
    // appending.
    std::ofstream(dir / "debug") << "left from an earlier run\r\n";
    // The block runs in a child that must exit with 0, and the parent then reads the file.
    EXPECT_EXIT(
        {
            fs::current_path(dir);
            DebugTraceText("Start from here----------------");
            DebugTraceInteger("IFlag = ", 12);
            DebugTraceInteger("NRecent", -4);
            DebugTraceDouble("PileE = ", 3e7);
            DebugTraceDouble("DX = ", 0.25);
            DebugTraceReal("XMin = ", 0.1f);
            DebugTraceText(" run to here ------------ ");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // "=" follows the label as given, so a label ending in "= " yields "==". The float 0.1f prints
    // as 0.1, not with double-precision digits.
    EXPECT_EQ(Slurp(dir / "debug"), "Start from here----------------\r\n"
                                    "IFlag ==12\r\n"
                                    "NRecent=-4\r\n"
                                    "PileE ==3e+07\r\n"
                                    "DX ==0.25\r\n"
                                    "XMin ==0.1\r\n"
                                    " run to here ------------ \r\n");
}

TEST(TraceFile, StaysWhereItWasCreatedWhenTheDirectoryMoves) {
    fs::path dir = FreshDir("moves");
    fs::create_directories(dir / "elsewhere");
    EXPECT_EXIT(
        {
            fs::current_path(dir);
            DebugTraceText("first");
            fs::current_path(dir / "elsewhere");
            DebugTraceInteger("Num = ", 3);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // The path was fixed at the first call, so the second line joins the first file even after the
    // directory changes.
    EXPECT_EQ(Slurp(dir / "debug"), "first\r\nNum ==3\r\n");
    EXPECT_FALSE(fs::exists(dir / "elsewhere" / "debug"));
}

TEST(TraceFile, FallsBackWhenDebugCannotBeCreated) {
    fs::path dir = FreshDir("fallback");
    // A directory named debug stands where the file would go, so the trace must fall back.
    fs::create_directories(dir / "debug");
    EXPECT_EXIT(
        {
            fs::current_path(dir);
            DebugTraceText("one");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(Slurp(dir / "debug.txt"), "one\r\n");
    // A file cannot be turned into a directory in place, so a directory is made under another name
    // and renamed over the removed debug.txt. This blocks the second name too.
    fs::create_directories(dir / "debug.txt2");
    fs::remove(dir / "debug.txt");
    fs::rename(dir / "debug.txt2", dir / "debug.txt");
    EXPECT_EXIT(
        {
            fs::current_path(dir);
            DebugTraceText("two");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(Slurp(dir / "debug.dat"), "two\r\n");
}
