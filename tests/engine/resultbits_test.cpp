// Every result array of the engine on the benchmark soundings and on a real sounding under
// several settings: held bit for bit with the scalar maths, so that a faster engine gives the
// very same numbers, and close to those with the vector maths, changing no decision.
#include "../support/bitshash.h"
#include "../support/storefixturerecord.h"
#include "app/initialisevariables.h"
#include "bench/profiles.h"
#include "data/variables.h"
#include "engine/calculatemultipledisplaycptdata.h"
#include "engine/vectormaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// One engine result array to be checked: the name printed on failure, the address of its first
// element, the size in bytes of one element and the hash it must give. The number of bytes hashed
// is always `size * CPTLINE`, so only the points the calculation filled are covered.
struct Result {
    const char *name;
    const void *bytes;
    std::size_t size; // of one element
    std::uint64_t expected;
};

// Builds the entry for a double array. The address is taken when `results` is initialised, so the
// array must keep the same storage for the whole run.
Result Real(const char *name, const RealPoints &a, std::uint64_t expected) {
    return {name, a.data(), sizeof(double), expected};
}
// Builds the entry for an int array, such as the zone and count arrays. The test compares these
// byte for byte even under the vector maths.
Result Int(const char *name, const IntPoints &a, std::uint64_t expected) {
    return {name, a.data(), sizeof(int), expected};
}
// `#a` turns the array's own name into the text shown on failure, so a failing entry reads as, for
// example, "CPTQT".
#define REAL(a, h) Real(#a, a, h)
#define INT(a, h) Int(#a, a, h)

// Both tests use the literal 61 for their loops and for `hashes`, so the entry count must stay 61.
// Each index here is also the index of its hash and of its copied array.
Result results[61] = {
    REAL(CPTQT, 0x25f2734e52f6f3d7ull),         REAL(CPTRF, 0x906ddf025cc9469eull),
    REAL(CPTGM, 0x3b88f3a9a906f2a5ull),         REAL(CPTSV, 0x8f92f1e5ea9a27dfull),
    REAL(CPTSV0, 0x2a39515c09523309ull),        REAL(CPTWU0, 0x1efc5ca890427814ull),
    REAL(CPTSVE, 0xa4304a79ba97c275ull),        REAL(CPTSVE0, 0xa9d89746c2ea8060ull),
    REAL(CPTQQT, 0xef63b876854f9b64ull),        REAL(CPTFR, 0x9d3d0b8ee540720ull),
    REAL(CPTIC, 0x96122c1580a57c57ull),         REAL(CPTQTN, 0x4be216872ed73127ull),
    REAL(CPTNN, 0xb4fdde541d764ea7ull),         INT(CPTSBTN, 0x3d2feedf5dcfc0b5ull),
    REAL(CPTVS, 0x32c31e557a55451ull),          REAL(CPTGAMMA, 0xb95fe34d6acd2e48ull),
    REAL(CPTG0, 0x288fd5ee79938fa3ull),         REAL(CPTKS, 0x8c9362e55bbaf1deull),
    REAL(CPTBQ, 0x6427fca803da28c9ull),         INT(CPTN60, 0x53bb8e9241fe7264ull),
    REAL(CPTPHI, 0x93c0e929a21b7012ull),        REAL(CPTOCR, 0x805e6fe1c97705c3ull),
    REAL(CPTK0, 0xaf17820e97f8464aull),         REAL(CPTDR, 0xe765a6427ef8c6caull),
    REAL(CPTSU, 0x4f1c6679cffbc766ull),         REAL(CPTST, 0xa9dc6e5f44948c67ull),
    REAL(CPTFC, 0x908d9bb35e041eb2ull),         REAL(CPTES, 0xbe17180afbd693cfull),
    REAL(CPTMS, 0xd7b6a060d6501997ull),         REAL(CPTPILEKC, 0x4b67a84574d549caull),
    REAL(CPTPILEALPHA, 0x936fefb4ba0892e9ull),  REAL(CPTKSSPRING, 0x48bd1ec91ed1de9full),
    REAL(CPTPC, 0x4f9c9acff4e3f889ull),         REAL(CPTCOHESION, 0xbf2985ec4c98e5bull),
    REAL(CPTCV, 0xf64355e3be742c50ull),         REAL(CPTRD, 0x4e7b84063cabd7e4ull),
    REAL(CPTCSR, 0x18b91a9e8a104ceeull),        REAL(CPTCN, 0xdb7369a584750260ull),
    REAL(CPTCM, 0x9be5d8bbfbebecdull),          REAL(CPTQC1N, 0xdce32c26beb60b6bull),
    REAL(CPTDQC1N, 0x77a6b7f6285f1bf5ull),      REAL(CPTQC1NCS, 0xf1d4435d7a5e100ull),
    REAL(CPTMSF, 0x424b8206c2090c45ull),        REAL(CPTKSIGMA, 0x6a44f3efdca13405ull),
    REAL(CPTCRRE, 0xc5ea1cf4f2984cafull),       REAL(CPTCRR, 0xc207689830985865ull),
    REAL(CPTFOS, 0xc57bc459d9a2f00dull),        REAL(CPTPL, 0x53549c6aea6da4b1ull),
    REAL(CPTPLROB, 0xe5da980e28b79770ull),      REAL(CPTPLI, 0xa1361627f3778618ull),
    REAL(CPTPLIROB, 0x814a6e8c7e7b9d32ull),     REAL(CPTKC, 0x8c78e123266011c3ull),
    REAL(CPTQTNCS, 0x3b1862628b53a95full),      REAL(CPTRDROB, 0xf66769af0249faaull),
    REAL(CPTCSRROB, 0x517ac272c936eee0ull),     REAL(CPTCRRROB, 0x85c9e8c1be320c2ull),
    REAL(CPTFOSROB, 0x2d6b4e4c18237b62ull),     REAL(CPTPSI, 0xafe36e731d1cf921ull),
    REAL(CPTPEAKSURATIO, 0xd666669438acde7ull), REAL(CPTLIQUEFSURATIO, 0x6bcdc6a06c04f4d6ull),
    REAL(CPTLIQUEFSU, 0xe7a1803745fbab1full),
};

// Each case stores a record (and may change the project settings) after the defaults and
// returns its index.
const std::function<int()> cases[] = {
    [] {
        // The record is stored at index 1 and the lambda returns 1. That return value is the index
        // passed to the calculation, so the two must agree.
        StoreMixedRecord(1);
        return 1;
    },
    [] {
        StoreWorstRecord(1);
        return 1;
    },
    [] {
        StoreSoundingRecord();
        return 1;
    },
    [] {
        StoreLayeredRecord(1);
        return 1;
    },
    [] {
        // A record stored at index 37 is calculated at 37, so that cases cover an index other than
        // the first.
        StoreLayeredRecord(37);
        return 37;
    },
    [] {
        StoreLayeredRecord(100);
        return 100;
    },
    [] {
        StoreMixedRecord(1);
        // These settings are changed after the store, so they override what the record brought.
        // The same record with its defaults is run in the first case.
        AVERAGEOPTIONALL(1) = 3;
        LIQUECUTDEPTH = 4.0;
        MAGNITUDE = 5.0;
        return 1;
    },
    [] {
        // The fixture record on its own is the baseline for the five cases below, which change
        // only the settings they name.
        StoreFixtureRecord(1);
        return 1;
    },
    [] {
        StoreFixtureRecord(1);
        AVERAGEOPTIONALL(1) = 3;
        WATERDEPTHALL(1) = 1.0;
        GAMMASOILALL(1) = 18.0;
        ARFALL(1) = 0.75;
        PAPRESSUREALL(1) = 101.3;
        NKTALL(1) = 12.0;
        return 1;
    },
    [] {
        StoreFixtureRecord(1);
        // This is ground condition 2, with a fill 2 m high weighing 20. The stress tests show this
        // condition adding the fill's weight from the first point down.
        LIQUEANALYSISOPTION = 2;
        FILLHEIGHT = 2.0;
        FILLGAMMA = 20.0;
        return 1;
    },
    [] {
        StoreFixtureRecord(1);
        WATERDEPTHALL(1) = 1.0;
        // This is ground condition 3, with the water at 1 m above a 3 m cut. The next case puts
        // the water at 5 m, below a 2 m cut, so both orders of water and cut are covered.
        LIQUEANALYSISOPTION = 3;
        LIQUECUTDEPTH = 3.0;
        return 1;
    },
    [] {
        StoreFixtureRecord(1);
        WATERDEPTHALL(1) = 5.0;
        LIQUEANALYSISOPTION = 3;
        LIQUECUTDEPTH = 2.0;
        return 1;
    },
    [] {
        StoreFixtureRecord(1);
        // Here `DEFAULTIC` is 2.4. It is also the cut-off that bit 3 of `Decisions` reads.
        MAGNITUDE = 6.0;
        AMAX = 0.3;
        DEFAULTIC = 2.4;
        PILEKCGROUP = 9;
        PILECATEGORY = 7;
        PILESECTIONDATA(2) = 0.4;
        return 1;
    },
};

} // namespace

// Every case is hashed under the scalar maths. A change in any bit of any array therefore changes
// that array's hash.
TEST(EngineResultBits, EveryArrayOnEverySoundingIsUnchanged) {
    VECTORMATHS = VectorMaths::Off;
    std::uint64_t hashes[61];
    // Each running hash starts from the value `BitsHash` gives for no bytes. Each case's bytes are
    // then folded into the running hash of that array, in the order of `cases`, with the previous
    // value passed back in.
    for (std::uint64_t &h : hashes)
        h = BitsHash(nullptr, 0);
    for (const auto &store : cases) {
        // The engine's state is reinitialised before each case, so settings a case changed do not
        // leak into the next one.
        INITIALISEVARIABLES();
        CPTFILENUM = MAXRECORDS;
        // The store must come after the reinitialisation and before the calculation, and its
        // returned index selects the record that is calculated.
        int k = store();
        CALCULATEMULTIPLEDISPLAYCPTDATA(k);
        for (int a = 0; a < 61; ++a)
            hashes[a] = BitsHash(results[a].bytes, results[a].size * CPTLINE, hashes[a]);
    }
    // The widest vector maths is put back before the checks, the same setting that `Calculate`
    // restores after each run.
    VECTORMATHS = VectorMaths::Widest;
    // On failure the message prints the new hash in hex, the same form the table above uses.
    for (int a = 0; a < 61; ++a)
        EXPECT_EQ(hashes[a], results[a].expected)
            << results[a].name << " now hashes to 0x" << std::hex << hashes[a];
}

namespace {

// Largest gap between two arrays relative to the largest magnitude of the scalar one, so
// that a value that is a difference near zero (psi, FC, m) is judged on the array's scale;
// NaNs must lie at the same points.
double Gap(const double *vector, const double *scalar, std::size_t count) {
    // The result is 0 only when every pair of non-NaN values is equal. Otherwise the largest gap
    // is divided by the largest scalar magnitude. For example, scalar {100, 0.001} against vector
    // {100, 0.0010000001} gives a gap of 1e-10 on a scale of 100, which is 1e-12.
    double gap = 0.0, scale = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::isnan(vector[i]) || std::isnan(scalar[i])) {
            // A NaN on one side only returns 1.0, which is far above the 1e-12 the test allows.
            if (std::isnan(vector[i]) != std::isnan(scalar[i])) return 1.0;
            continue;
        }
        // Equal values are skipped before subtracting, so points that match, including equal
        // infinities, add nothing to the gap.
        if (vector[i] != scalar[i]) gap = std::max(gap, std::fabs(vector[i] - scalar[i]));
        scale = std::max(scale, std::fabs(scalar[i]));
    }
    // When the arrays match, this returns 0 without dividing. When they differ and every scalar
    // value is 0, the result is infinite and fails the test.
    return gap == 0.0 ? 0.0 : gap / scale;
}

// The decisions the results feed: the Ic classes of the zone chart and the analyses' cut-off,
// liquefaction by either method and the cap of Qtn,cs in the flow strength.
int Decisions(int I) {
    const double ic = CPTIC(I);
    // The count of thresholds passed runs from 0 to 5 and fits in bits 0 to 2. For example, Ic 2.7
    // passes 1.31, 2.05 and 2.6, which gives 3.
    const int classes = (ic >= 1.31) + (ic >= 2.05) + (ic >= 2.6) + (ic >= 2.95) + (ic >= 3.6);
    // The shifts bind tighter than `|`, so each comparison lands in its own bit. With Ic 2.7,
    // `DEFAULTIC` 2.4 and FS 0.8, the result is 3 | 8 | 16 = 27.
    return classes | (ic >= DEFAULTIC) << 3 | (CPTFOS(I) < 1.0) << 4 | (CPTFOSROB(I) < 1.0) << 5 |
           (CPTQTNCS(I) > 70.0) << 6;
}

// One run's copied results: the bytes of each array, in the order of `results`, and the decisions
// for points 1 to `CPTLINE`.
struct Results {
    std::vector<std::vector<char>> arrays;
    std::vector<int> decisions;
};

// Runs one case under the given maths and copies its results out. This copy is needed because the
// next run writes over the same engine arrays.
Results Calculate(int store, VectorMaths maths) {
    VECTORMATHS = maths;
    INITIALISEVARIABLES();
    CPTFILENUM = MAXRECORDS;
    // `cases[store]()` runs inside the argument, so the record is stored after the
    // reinitialisation and before the calculation starts.
    CALCULATEMULTIPLEDISPLAYCPTDATA(cases[store]());
    VECTORMATHS = VectorMaths::Widest;
    Results run;
    for (const Result &r : results) {
        const char *bytes = static_cast<const char *>(r.bytes);
        // Raw bytes are copied, so int arrays can be compared exactly and double arrays can be
        // read back for `Gap`.
        run.arrays.emplace_back(bytes, bytes + r.size * CPTLINE);
    }
    for (int I = 1; I <= CPTLINE; ++I)
        run.decisions.push_back(Decisions(I));
    return run;
}

} // namespace

TEST(EngineResultBits, VectorMathsStayWithinTheToleranceAndChangeNoDecision) {
    for (int c = 0; c < int(std::size(cases)); ++c) {
        // The scalar run is done once per case, and both vector widths are compared with it.
        const Results scalar = Calculate(c, VectorMaths::Off);
        for (VectorMaths maths : {VectorMaths::TwoLanes, VectorMaths::Widest}) {
            const Results vector = Calculate(c, maths);
            // Every decision at every point must match exactly; closeness of values alone is not
            // enough.
            EXPECT_EQ(vector.decisions, scalar.decisions) << "case " << c;
            for (int a = 0; a < 61; ++a) {
                // Int arrays must match exactly under any maths.
                if (results[a].size != sizeof(double)) {
                    EXPECT_EQ(vector.arrays[a], scalar.arrays[a]) << results[a].name;
                    continue;
                }
                const double gap =
                    Gap(reinterpret_cast<const double *>(vector.arrays[a].data()),
                        reinterpret_cast<const double *>(scalar.arrays[a].data()), CPTLINE);
                // The tolerance of 1e-12 is relative to the array's largest scalar magnitude, as
                // `Gap` computes it.
                EXPECT_LE(gap, 1e-12) << results[a].name << " in case " << c;
            }
        }
    }
}
