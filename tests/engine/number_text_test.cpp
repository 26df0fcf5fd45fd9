#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "number_text.h"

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
    for (const auto& c : cases) EXPECT_EQ(toText(c.value), c.text) << c.value;
}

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
    EXPECT_TRUE(std::isnan(toNumber("nan")));
}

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

TEST(NumberText, LengthCountsChineseCharactersTwice) {
    EXPECT_EQ(gbkLength("1234.5"), 6);
    EXPECT_EQ(gbkLength("＋"), 2);
    EXPECT_EQ(gbkLength(" G=12"), 5);
    EXPECT_EQ(gbkLength("岑柯A"), 5);
}

}  // namespace
}  // namespace cenke
