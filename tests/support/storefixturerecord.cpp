/*
 * Reads the fixtures folder's sounding into record k of the record arrays, and builds paths into
 * that folder.
 */
#include "storefixturerecord.h"
#include "data/variables.h"

#include <fstream>
#include <string>

int StoreFixtureRecord(int k) {
    std::ifstream in(TERVOX_FIXTURES_DIR "/cpt-clay-sand.txt");
    std::string heading;
    // Skips the heading line before reading numbers.
    std::getline(in, heading);
    int n = 0;
    double z, qc, fs, u2;
    // Stops at MAXPOINTS or at the first row that fails to parse; n rises before storing, so
    // points occupy indices 1 to n.
    while (n < MAXPOINTS && in >> z >> qc >> fs >> u2) {
        ++n;
        CPTDEPTHALL(n, k) = z;
        CPTQCALL(n, k) = qc;
        CPTFSALL(n, k) = fs;
        CPTFUALL(n, k) = u2;
    }
    CPTLINEALL(k) = n;
    return n;
}

std::string FixturePath(const std::string &name) {
    return std::string(TERVOX_FIXTURES_DIR) + "/" + name;
}
