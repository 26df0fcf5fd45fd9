/*
 * Checks how results are rounded, padded and cut to a number of decimals, from the text helpers up
 * to roundResult, which takes its mode, decimal setting and accumulator from a CalcState and
 * leaves the text to show in displayText. Tables pin exact texts for the helpers and the codes
 * behind the captions. The later tests send awkward raw texts through roundedEveryWay and check
 * rules that hold in whatever mode: zero has no sign, and the text fits the display and still
 * reads as a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/rounding.h"

namespace cenke {
namespace {

// 2.675 and 1.005 are stored slightly below their decimal form, so printf's "%.2f" gives 2.67 and
// 1.00; going by the decimal digits gives 2.68 and 1.01. Halves move away from zero, -2.5 to -3,
// and a result of zero drops its sign. The rows from 1e15 up come back in exponent form with no
// decimals added.
TEST(FormatFixed, RoundsHalfUpOnTheDecimalDigits) {
    const struct {
        double value;
        int n;
        const char* text;
    } cases[] = {
        {2.5, 0, "3"},
        {5, 2, "5.00"},
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {-2.5, 0, "-3"},
        {-0.001, 2, "0.00"},
        {0.125, 2, "0.13"},
        {9.995, 2, "10.00"},
        {999.5, 0, "1000"},
        {1.0 / 3, 6, "0.333333"},
        {1.5e-8, 2, "0.00"},
        {1e20, 1, "1e+20"},
        {0.0, 3, "0.000"},
        {1e15, 2, "1e+15"},
        {-2.5e20, 0, "-2.5e+20"},
        {1e-300, 2, "0.00"},
        {-1e-300, 6, "0.000000"},
        {0.00096, 3, "0.001"},
        {999999999999999.0, 6, "999999999999999.000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.n), c.text) << c.value << " " << c.n;
}

// Neither function rounds: "0.666" cut to 2 places is "0.66". Cutting also fills up a short text,
// "5" to "5.00", and padding to 0 places takes the decimals off. When only zeros are left the
// minus goes, so "-0.004" becomes "0.00".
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
        {"-0.", 2, "0.00", "0.00"},
        {"-0", 0, "0", "0"},
        {"-0", 1, "0.0", "0.0"},
        {"-0.5", 0, "0", "0"},
    };
    for (const auto& c : cases) {
        // A null pad marks a row for cutting only; comparing a string with a null pointer would be
        // undefined behaviour.
        if (c.pad) {
            EXPECT_EQ(padDecimals(c.t, c.n), c.pad) << c.t << " " << c.n;
        }
        EXPECT_EQ(cutDecimals(c.t, c.n), c.cut) << c.t << " " << c.n;
    }
}

// The expected text is the cut value plus one unit in the last place kept: "3.191" at 2 places is
// 3.19 + 0.01 = 3.20, written "3.2" because nothing is padded.
TEST(BumpAway, AddsOneUnitAwayFromZeroWithoutPadding) {
    EXPECT_EQ(bumpAway("3.191", 2), "3.2");
    EXPECT_EQ(bumpAway("0.121", 2), "0.13");
    EXPECT_EQ(bumpAway("3.5", 0), "4");
    EXPECT_EQ(bumpAway("-3.2", 0), "-4");
    EXPECT_EQ(bumpAway("0.0000001", 6), "0.000001");
    // 999999999999999 + 1 needs a sixteenth digit, so the text changes to exponent form.
    EXPECT_EQ(bumpAway("999999999999999.5", 0), "1e+15");
    EXPECT_EQ(bumpAway("-999999999999999.5", 0), "-1e+15");
    // One unit further is -999999999999999.1, which has 16 significant digits; at 15 the decimal
    // is lost.
    EXPECT_EQ(bumpAway("-999999999999999.01", 1), "-999999999999999");
}

// Enum values start at 0 and the codes kept in the state at 1. The caption "2" stands at index 3
// and so has the code "4". Reordering the enumerators would change what a stored code means.
TEST(Captions, RoundTripBetweenCodesAndCaptions) {
    const char* rounding[] = {"5/4", "UP", "CUT"};
    for (int i = 0; i < 3; ++i) {
        const std::string code = std::to_string(i + 1);
        const auto mode = static_cast<RoundingMode>(i);
        EXPECT_EQ(roundingCaption(mode), rounding[i]);
        EXPECT_EQ(roundingModeForCaption(rounding[i]), mode);
        EXPECT_EQ(stateText(mode), code);
        EXPECT_EQ(roundingCodeForCaption(rounding[i]), code);
    }
    const char* decimals[] = {"F", "0", "1", "2", "3", "4", "5", "6", "Add2"};
    for (int i = 0; i < 9; ++i) {
        const std::string code = std::to_string(i + 1);
        const auto setting = static_cast<DecimalSetting>(i);
        EXPECT_EQ(decimalCaption(setting), decimals[i]);
        EXPECT_EQ(decimalSettingForCaption(decimals[i]), setting);
        EXPECT_EQ(stateText(setting), code);
        EXPECT_EQ(decimalCodeForCaption(decimals[i]), code);
    }
    EXPECT_EQ(roundingModeForCaption("4"), std::nullopt);
    EXPECT_EQ(decimalSettingForCaption("7"), std::nullopt);
    EXPECT_EQ(decimalCodeForCaption("7"), "");
}

// These texts have no decimals to pad and no point to shift, so neither Places2 nor Add2 may touch
// them.
TEST(RoundResult, LeavesNonFiniteResultsAlone) {
    CalcState s;
    s.decimalSetting = DecimalSetting::Places2;
    s.accumulator = "inf";
    roundResult(s);
    EXPECT_EQ(s.displayText, "inf");
    // The state is used twice, so the mark is cleared to make the second call start from the new
    // accumulator.
    s.rawCaptured = false;
    s.accumulator = "nan";
    s.decimalSetting = DecimalSetting::Add2;
    roundResult(s);
    EXPECT_EQ(s.displayText, "nan");
}

// Every rounding mode with every decimal setting, each raw text rounded once.
std::vector<std::string> roundedEveryWay(const std::string& raw, bool loadAccumulator = false) {
    std::vector<std::string> results;
    for (std::size_t mode = 0; mode < stateValueCount<RoundingMode>(); ++mode) {
        for (std::size_t decimals = 0; decimals < stateValueCount<DecimalSetting>(); ++decimals) {
            // A fresh state for each pair, because roundResult writes to it and a raw text
            // captured in one round could reach the next.
            CalcState s;
            s.roundingMode = static_cast<RoundingMode>(mode);
            s.decimalSetting = static_cast<DecimalSetting>(decimals);
            s.accumulator = raw;
            s.loadAccumulator = loadAccumulator;
            roundResult(s);
            results.push_back(s.displayText);
        }
    }
    return results;
}

TEST(RoundResult, ZeroNeverShowsASign) {
    for (const char* raw : {"-0", "-0.", "-0.000", "-0.0000001", "-0.004", "-1e-300", "-0.5"}) {
        for (const std::string& shown : roundedEveryWay(raw)) {
            // Raw texts such as "-0.5" become 0 or -1 depending on the mode, so the sign is
            // checked only where the shown text reads as zero.
            if (toNumber(shown) == 0.0) {
                EXPECT_NE(shown.front(), '-') << raw;
            }
        }
    }
}

TEST(RoundResult, StaysWithinTheDisplayBound) {
    for (const char* raw :
         {"-123456789012345", "-123456789012345.6", "999999999999999.9", "-9.99999999999999e+307",
          "1.23456789012345e-300", "-1.23456789012345e-05", "-0.000123456789012345",
          "6e-0999999999", "6e+0999999999", "-1234567890123.123456", "1e+15",
          "-999999999999999.5"}) {
        for (const std::string& shown : roundedEveryWay(raw)) {
            EXPECT_LE(shown.size(), static_cast<std::size_t>(kMaxDisplayLength)) << raw;
            // The length bound alone would also pass an empty or broken text. "inf" counts as a
            // number text here.
            EXPECT_TRUE(isNumberText(shown)) << raw << " -> " << shown;
        }
    }
}

// The old "9" in rawResult must not come back. The empty accumulator counts as zero, shown with
// two decimals, while rawResult takes the unpadded "0.".
TEST(RoundResult, AnEmptyAccumulatorIsZeroNotAnEarlierResult) {
    CalcState s;
    s.decimalSetting = DecimalSetting::Places2;
    s.rawResult = "9";
    s.rawCaptured = false;
    s.loadAccumulator = false;  // an emptied entry was just taken as the result
    roundResult(s);
    EXPECT_EQ(s.displayText, "0.00");
    EXPECT_EQ(s.rawResult, "0.");
}

}  // namespace
}  // namespace cenke
