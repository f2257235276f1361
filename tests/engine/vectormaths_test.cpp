#include "engine/vectormaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Stress ratios and exponents as the iterations meet them, from a surface point to a deep one.
std::vector<double> Bases() {
    std::vector<double> x;
    for (int i = 0; i < 23; ++i)
        x.push_back(1e-3 * std::pow(10.0, 0.4 * i));
    return x;
}

std::vector<double> Exponents() {
    std::vector<double> y;
    for (int i = 0; i < 23; ++i)
        y.push_back(0.1 + 0.045 * i);
    return y;
}

} // namespace

// Each element is the scalar call's value to a few units in the last place, and the same
// whatever the array's length and the element's place in it, the tails included.
TEST(VectorMaths, CloseToTheScalarCallsAndIndependentOfPlace) {
    const std::vector<double> x = Bases(), y = Exponents();
    for (VectorMaths maths : {VectorMaths::TwoLanes, VectorMaths::Widest}) {
        VECTORMATHS = maths;
        std::vector<double> pow(x.size()), log10(x.size());
        POWARRAY(x.data(), y.data(), pow.data(), int(x.size()));
        LOG10ARRAY(x.data(), log10.data(), int(x.size()));
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(pow[i], std::pow(x[i], y[i]), 4e-16 * std::pow(x[i], y[i]));
            EXPECT_NEAR(log10[i], std::log10(x[i]), 4e-16 * std::fabs(std::log10(x[i])));
        }
        for (int first = 0; first < 5; ++first) {
            for (int count = 0; count < 9; ++count) {
                double part[9], partLog[9];
                POWARRAY(&x[first], &y[first], part, count);
                LOG10ARRAY(&x[first], partLog, count);
                for (int i = 0; i < count; ++i) {
                    EXPECT_EQ(part[i], pow[first + i]) << first << " " << count;
                    EXPECT_EQ(partLog[i], log10[first + i]) << first << " " << count;
                }
            }
        }
    }
    VECTORMATHS = VectorMaths::Off;
    double scalar;
    POWARRAY(&x[3], &y[3], &scalar, 1);
    EXPECT_EQ(scalar, std::pow(x[3], y[3]));
    VECTORMATHS = VectorMaths::Widest;
}
