/*
 * Pins down the fraction arithmetic: decimal texts become reduced fractions, which are divided,
 * rounded and turned into doubles. Input or results outside what the fractions can represent must
 * throw instead of coming back altered.
 */
#include <gtest/gtest.h>

#include "conversion/ratio.h"

namespace cenke::conversion {
namespace {

TEST(Ratio, DecimalsAreReadExactlyAndReduced) {
    // 1609344/1000 shares the factor 8, which leaves 201168/125.
    EXPECT_EQ(decimalRatio("1609.344"), (Ratio{201168, 125}));
    EXPECT_EQ(decimalRatio("0.000001"), (Ratio{1, 1000000}));
    EXPECT_EQ(decimalRatio("1852"), (Ratio{1852, 1}));
    EXPECT_EQ(decimalRatio("0.50"), (Ratio{1, 2}));
    EXPECT_EQ(decimalRatio("0"), (Ratio{0, 1}));
    EXPECT_THROW(decimalRatio(""), std::invalid_argument);
    EXPECT_THROW(decimalRatio("1.2.3"), std::invalid_argument);
    EXPECT_THROW(decimalRatio("-1"), std::invalid_argument);
}

TEST(Ratio, DivisionReducesProductsBeyondSixtyFourBits) {
    constexpr std::uint64_t threeTo40 = 12157665459056928801u;  // 3^40, close to 2^64
    // threeTo40 * 7 does not fit 64 bits; the quotient does.
    EXPECT_EQ(divide(Ratio{threeTo40, 1}, Ratio{threeTo40, 7}), (Ratio{7, 1}));
    EXPECT_EQ(divide(decimalRatio("2589988.110336"), decimalRatio("0.00064516")),
              (Ratio{4014489600, 1}));
    // 0.3048 reduces to 381/1250, so the quotient is (10 * 1250) / (3 * 381).
    EXPECT_EQ(divide(reducedRatio(10, 3), decimalRatio("0.3048")), (Ratio{12500, 1143}));
    // Nothing cancels here, and 7 * 3^40 is above 2^64.
    EXPECT_THROW(divide(Ratio{threeTo40, 1}, Ratio{1, 7}), std::overflow_error);
}

TEST(Ratio, RoundsHalfUpAtTheGivenPlace) {
    // Half a step of the seventh place goes up to one step; 0.499999 of a step, on the next line,
    // goes down to 0.
    EXPECT_EQ(roundHalfUp(decimalRatio("0.00000005"), 7), (Ratio{1, 10000000}));
    EXPECT_EQ(roundHalfUp(decimalRatio("0.0000000499999"), 7), (Ratio{0, 1}));
    EXPECT_EQ(roundHalfUp(reducedRatio(1, 3), 7), (Ratio{3333333, 10000000}));
    EXPECT_EQ(roundHalfUp(reducedRatio(2, 3), 7), (Ratio{6666667, 10000000}));
    EXPECT_EQ(roundHalfUp(decimalRatio("12.5"), 0), (Ratio{13, 1}));
}

TEST(Ratio, NearestDoubleRefusesPartsItWouldRoundTwice) {
    EXPECT_EQ(nearestDouble(reducedRatio(1, 3)), 1.0 / 3.0);
    EXPECT_EQ(nearestDouble(Ratio{3048, 10000}), 0.3048);
    // 2^53 + 1 has no exact double, so it would be rounded once on conversion and again by the
    // division.
    EXPECT_THROW(nearestDouble(Ratio{(std::uint64_t{1} << 53) + 1, 3}), std::overflow_error);
    EXPECT_THROW(reducedRatio(1, 0), std::domain_error);
    EXPECT_THROW(reducedRatio(WideUint{1} << 64, 1), std::overflow_error);
}

}  // namespace
}  // namespace cenke::conversion
