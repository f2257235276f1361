// Every formatted cell of the general results grid and every byte of its CSV file, held fixed
// on the benchmark soundings and a real sounding: how the grid stores its numbers must not
// change what the user sees or saves.
#include "../support/bitshash.h"
#include "../support/programwindows.h"
#include "../support/storefixturerecord.h"
#include "app/calculatedisplaycptdata.h"
#include "app/loadmaingui.h"
#include "bench/profiles.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The expected hash of each of the 35 grid columns, chained over every cell of all three records;
// on a mismatch the message below prints the column's new value.
constexpr std::uint64_t CELLS[35] = {
    0x9006df8049573623ull, 0x2298bc0b8a14be0aull, 0x5e82390bbef12b71ull, 0x8b4a8f5b0795af13ull,
    0xbed9563318916d24ull, 0x1ebbf84fc3d583eaull, 0xc3ed4238e11887b0ull, 0x3807ec045b25770aull,
    0x4234a260050cb660ull, 0xf6062648a5b0583aull, 0xabfbf3638ff7f367ull, 0x16e4652f44f75cbcull,
    0x131fd1a02e9d51c4ull, 0x602c6f3b4b2194daull, 0x7be70b6aefdaece5ull, 0x36060f616cd2e465ull,
    0x1ba8ff66d99e3e89ull, 0xe02c39e174b0544ull,  0x7b95401d7b39f19ull,  0xa587ba4d90607d76ull,
    0xc67ae6706f853711ull, 0xb0c97605e172f3e9ull, 0x529a12d32ad66b7cull, 0x6677173ec498c7d2ull,
    0xc34720ef49d42eeaull, 0x17eb689a95956638ull, 0x9d0eefd0b282eaadull, 0x4c44236ac510cf4dull,
    0x4edf2954f3f83e4dull, 0xa66e28749e126800ull, 0x56de950d053e1315ull, 0xae10da4c5b1f51b5ull,
    0x1785c2e09e36351ull,  0x56295948e07978c3ull, 0xda5a2f4188004487ull,
};
// The expected hash of the three CSV files, chained in record order.
constexpr std::uint64_t CSV = 0x8586309b81c5fcbbull;

// Reads in binary so that the CR LF line ends go into the hash as written.
std::string FileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(ResultsGridBits, EveryCellAndCsvLineIsUnchanged) {
    StartProgramWindows();
    LOADMAINGUI();
    StoreSoundingRecord();
    StoreMixedRecord(2);
    StoreFixtureRecord(3);
    // Three records are in the store, so CALCULATEDISPLAYCPTDATA can show each of them in turn.
    CPTFILENUM = 3;
    // Record 3 gets a surface level of 2.5, so its level column differs from its depth column.
    SURFACELEVELALL(3) = 2.5;
    // Each hash starts from the hash of no bytes and is then chained through every later call.
    std::uint64_t cells[35], csv = BitsHash(nullptr, 0);
    for (std::uint64_t &h : cells)
        h = BitsHash(nullptr, 0);
    const std::string path = (std::filesystem::current_path() / "bits.csv").string();
    for (int k = 1; k <= 3; ++k) {
        CALCULATEDISPLAYCPTDATA(k);
        WDialogSelect(IDD_GENERALRESULTS);
        // The grid has exactly one row per point of the shown record, so each row read below
        // exists.
        ASSERT_EQ(WGridRowCount(IDF_GENERALGRID), CPTLINE);
        for (int c = 1; c <= 35; ++c) {
            for (int r = 1; r <= CPTLINE; ++r) {
                std::string text;
                WGridGetCellString(IDF_GENERALGRID, c, r, text);
                // Each cell's text ends with "\n" before hashing, so "1" then "23" hashes
                // differently from "12" then "3".
                cells[c - 1] = BitsHash(text + "\n", cells[c - 1]);
            }
        }
        std::string problem;
        // The file is overwritten for each record and hashed at once, so all three files count, in
        // record order.
        ASSERT_TRUE(WGridSave(IDF_GENERALGRID, path, 2, problem)) << problem;
        csv = BitsHash(FileBytes(path), csv);
    }
    // Every column is checked rather than stopping at the first, so one run names each changed
    // column.
    for (int c = 0; c < 35; ++c)
        EXPECT_EQ(cells[c], CELLS[c])
            << "column " << c + 1 << " now hashes to 0x" << std::hex << cells[c];
    EXPECT_EQ(csv, CSV) << "the CSV files now hash to 0x" << std::hex << csv;
}
