#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/number_text.h"

namespace cenke {
namespace {

TEST(NumberText, WritesAtMostFifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12.0, "12"},
        {-12.5, "-12.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1e20, "1e+20"},
        {1.5e-8, "1.5e-08"},
        {123456789012345.0, "123456789012345"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::nan(""), "nan"},
        {-std::nan(""), "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toText(c.value), c.text) << c.value;
        // Written over a text of its own (the grand total's, say), nothing of it is left.
        std::string over = "-1234567890.12345678901234";
        writeText(c.value, over);
        EXPECT_EQ(over, c.text) << c.value;
    }
}

// Malformed text reads as 0 as a whole, not by its valid prefix: strtod would take 12 from "12abc"
// and 5 from "+5" or " 5".
TEST(NumberText, ReadsWhatItWritesAndNothingElse) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0.0},    {"0.", 0.0},     {"12", 12.0},        {"-12.5", -12.5},
        {"5.", 5.0},  {"1e+20", 1e20}, {"1.5e-08", 1.5e-8}, {"-2E3", -2000.0},
        {"abc", 0.0}, {"-", 0.0},      {"1.2.3", 0.0},      {"12abc", 0.0},
        {"1e", 0.0},  {"+5", 0.0},     {" 5", 0.0},         {"CENKE-2026", 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(toNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(toNumber("inf")));
    EXPECT_LT(toNumber("-inf"), 0.0);
    // NaN is unequal even to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(toNumber("nan")));
}

// The texts are those of printf's "%.15g" and the numbers those of strtod, whatever does the
// work: over random bit patterns (every magnitude, subnormals too) and random keyed decimals.
TEST(NumberText, WritesAsPrintfAndReadsAsStrtodForRandomNumbers) {
    // The fixed seed gives the same engine output on every run; the distributions below may still
    // differ between standard libraries.
    std::mt19937_64 random(20261214);
    const auto printed = [](double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15g", v);
        // printf keeps the sign of negative zero and toText does not, so that one text is
        // adjusted.
        return std::string(std::strcmp(buffer, "-0") == 0 ? "0" : buffer);
    };
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        double v = 0;
        // Copies the bits, where a cast would convert the integer's value and give no fractions or
        // subnormals.
        std::memcpy(&v, &bits, sizeof v);
        // About one pattern in 2048 is infinite or NaN, and a NaN would fail the comparison of
        // numbers below even when read correctly.
        if (!std::isfinite(v)) continue;
        const std::string text = toText(v);
        ASSERT_EQ(text, printed(v)) << bits;
        // Fifteen digits do not always bring back v itself, so the text is compared through strtod
        // and not with v.
        ASSERT_EQ(toNumber(text), std::strtod(text.c_str(), nullptr)) << text;
    }
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 22);
    // Reaches past both ends of the double range, so overflow and underflow are drawn too.
    std::uniform_int_distribution<int> exponent(-420, 420);
    for (int i = 0; i < 100000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = length(random);
        // The index runs from -1 (no point) to digits (a trailing point), and 0 gives a leading
        // one as in ".5". With 3 digits the draw is 0 to 4 and the index -1 to 3.
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (point == digits) text += '.';  // "5." as the number keys leave it
        if (random() % 3 == 0) text += "e" + std::to_string(exponent(random));
        ASSERT_EQ(toNumber(text), std::strtod(text.c_str(), nullptr)) << text;
    }
    EXPECT_EQ(toNumber("1e400"), HUGE_VAL);
    EXPECT_EQ(toNumber("-1e400"), -HUGE_VAL);
    EXPECT_EQ(toNumber("1e-400"), 0.0);
    // This is the smallest subnormal double, the last value before underflow to zero.
    EXPECT_EQ(toNumber("4.9406564584124654e-324"), std::strtod("4.9406564584124654e-324", nullptr));
}

// The band includes its edges: 1e-7 still counts as zero, while 1.1e-7 already has a sign.
TEST(NumberText, ZeroBandIsOneTenMillionth) {
    EXPECT_TRUE(isZeroLike(1e-7));
    EXPECT_TRUE(isZeroLike(-1e-7));
    EXPECT_TRUE(isPositive(1.1e-7));
    EXPECT_TRUE(isNegative(-1.1e-7));
}

TEST(NumberText, PlainDecimalExpandsExponents) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.5e-08", "0.000000015"}, {"1e+20", "100000000000000000000"},
        {"-2.5e+03", "-2500"},      {"1.25e+01", "12.5"},
        {"12.5", "12.5"},           {"5.", "5."},
    };
    for (const auto& c : cases) EXPECT_EQ(plainDecimal(c.in), c.out) << c.in;
}

// Expanding "6e+0999999999" would take almost a billion zeros, so such an exponent gives the text
// of the double instead: "inf", or "0" without a sign.
TEST(NumberText, PlainDecimalReadsAnExponentBeyondDoublesAsItsValue) {
    EXPECT_EQ(plainDecimal("6e-0999999999"), "0");
    EXPECT_EQ(plainDecimal("6e+0999999999"), "inf");
    EXPECT_EQ(plainDecimal("-6e-99999999999999999999"), "0");
    EXPECT_EQ(plainDecimal("1e-400"), "0");
    EXPECT_EQ(plainDecimal("2e-3"), "0.002");
}

// Keyed texts hold digits, a point and a leading minus; number texts add the forms toText writes.
// So "6e-05" is a number, while "6e-0" has too few exponent digits and "6e-0123" a needless zero.
TEST(NumberText, KeyedNumbersAndNumberTexts) {
    const struct {
        const char* text;
        bool keyed;
        bool number;
    } cases[] = {
        {"0.", true, true},     {"5.", true, true},      {"-0.000", true, true},
        {"00", true, true},     {"-12.5", true, true},   {"1e+20", false, true},
        {"6e-05", false, true}, {"inf", false, true},    {"-inf", false, true},
        {"nan", false, true},   {"6e-0", false, false},  {"6e-0123", false, false},
        {"1e-", false, false},  {"in", false, false},    {"-", false, false},
        {"", false, false},     {"1.2.3", false, false}, {"CENKE-2026", false, false},
        {".", false, false},    {"1E+20", false, false}, {"-nan", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isKeyedNumber(c.text), c.keyed) << c.text;
        EXPECT_EQ(isNumberText(c.text), c.number) << c.text;
    }
}

// The minus goes only when there are digits and all are zero. "-" and "-." have none and stay as
// they are.
TEST(NumberText, NegativeZeroLosesItsSign) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"-0", "0"},  {"-0.", "0."},    {"-0.00", "0.00"}, {"-0.001", "-0.001"}, {"-", "-"},
        {"-.", "-."}, {"0.00", "0.00"}, {"-10", "-10"},    {"-inf", "-inf"},     {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(withoutNegativeZero(c.in), c.out) << c.in;
}

// NaN compares false with both edges of the band, so a range check alone would let it pass as a
// divisor.
TEST(NumberText, NanAndTheZeroBandAreRefusedDivisors) {
    EXPECT_TRUE(isRefusedDivisor(0.0));
    EXPECT_TRUE(isRefusedDivisor(-1e-7));
    EXPECT_TRUE(isRefusedDivisor(std::nan("")));
    EXPECT_FALSE(isRefusedDivisor(2e-7));
    EXPECT_FALSE(isRefusedDivisor(-std::numeric_limits<double>::infinity()));
}

// Counts as GBK does, one for ASCII and two for a Chinese or full-width character. In UTF-8 "岑柯A"
// takes 7 bytes, but its length here is 5.
TEST(NumberText, LengthCountsChineseCharactersTwice) {
    EXPECT_EQ(gbkLength("1234.5"), 6);
    EXPECT_EQ(gbkLength("＋"), 2);
    EXPECT_EQ(gbkLength(" G=12"), 5);
    EXPECT_EQ(gbkLength("岑柯A"), 5);
}

}  // namespace
}  // namespace cenke
