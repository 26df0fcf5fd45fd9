#include <gtest/gtest.h>

#include "rounding.h"

namespace cenke {
namespace {

TEST(FormatFixed, RoundsHalfUpOnTheDecimalDigits) {
    const struct {
        double value;
        int n;
        const char* text;
    } cases[] = {
        {2.5, 0, "3"},       {5, 2, "5.00"},
        {2.675, 2, "2.68"},  {1.005, 2, "1.01"},
        {-2.5, 0, "-3"},     {-0.001, 2, "0.00"},
        {0.125, 2, "0.13"},  {9.995, 2, "10.00"},
        {999.5, 0, "1000"},  {1.0 / 3, 6, "0.333333"},
        {1.5e-8, 2, "0.00"}, {1e20, 1, "100000000000000000000.0"},
        {0.0, 3, "0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.n), c.text) << c.value << " " << c.n;
}

TEST(PadAndCut, WorkOnTheText) {
    const struct {
        const char* t;
        int n;
        const char* pad;
        const char* cut;
    } cases[] = {
        {"5", 0, "5", "5"},
        {"5", 2, "5.00", "5.00"},
        {"5.", 2, "5.00", "5.00"},
        {"0.2", 2, "0.20", "0.20"},
        {"3.456", 0, "3", "3"},
        {"-3.456", 1, nullptr, "-3.4"},
        {"0.666", 2, nullptr, "0.66"},
        {"-0.004", 2, nullptr, "0.00"},
    };
    for (const auto& c : cases) {
        if (c.pad) {
            EXPECT_EQ(padDecimals(c.t, c.n), c.pad) << c.t << " " << c.n;
        }
        EXPECT_EQ(cutDecimals(c.t, c.n), c.cut) << c.t << " " << c.n;
    }
}

TEST(BumpAway, AddsOneUnitAwayFromZeroWithoutPadding) {
    EXPECT_EQ(bumpAway("3.191", 2), "3.2");
    EXPECT_EQ(bumpAway("0.121", 2), "0.13");
    EXPECT_EQ(bumpAway("3.5", 0), "4");
    EXPECT_EQ(bumpAway("-3.2", 0), "-4");
    EXPECT_EQ(bumpAway("0.0000001", 6), "0.000001");
}

TEST(Captions, RoundTripBetweenCodesAndCaptions) {
    const char* rounding[] = {"5/4", "UP", "CUT"};
    for (int i = 0; i < 3; ++i) {
        const std::string code = std::to_string(i + 1);
        EXPECT_EQ(roundingCaption(code), rounding[i]);
        EXPECT_EQ(roundingCodeForCaption(rounding[i]), code);
    }
    const char* decimals[] = {"F", "0", "1", "2", "3", "4", "5", "6", "Add2"};
    for (int i = 0; i < 9; ++i) {
        const std::string code = std::to_string(i + 1);
        EXPECT_EQ(decimalCaption(code), decimals[i]);
        EXPECT_EQ(decimalCodeForCaption(decimals[i]), code);
    }
    EXPECT_EQ(roundingCaption("4"), "");
    EXPECT_EQ(decimalCaption("0"), "");
    EXPECT_EQ(decimalCodeForCaption("7"), "");
}

TEST(RoundResult, LeavesNonFiniteResultsAlone) {
    CalcState s;
    s.decimalSetting = "4";
    s.accumulator = "inf";
    roundResult(s);
    EXPECT_EQ(s.displayText, "inf");
    s.rawCaptured = 0;
    s.accumulator = "nan";
    s.decimalSetting = "9";
    roundResult(s);
    EXPECT_EQ(s.displayText, "nan");
}

}  // namespace
}  // namespace cenke
