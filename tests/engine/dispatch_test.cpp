/*
 * Checks how pressKey treats key texts and what the three clearing calls leave behind. Comparing
 * whole CalcState values means that a change in any compared field fails a test, not just a change
 * on the display.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <random>

#include "engine/engine.h"
#include "engine/key_table.h"

namespace cenke {
namespace {

TEST(PressKey, IgnoresTextsThatAreNoKey) {
    CalcState s;
    IgnoreErrors messages;
    // One key first, so that a text which wrongly reset the state would also be noticed.
    pressKey(s, "7", messages);
    const CalcState before = s;
    // Operator keys are known by their full-width texts, so ASCII "+" is no key, while digits are
    // ASCII and the full-width １ is refused.
    for (const char* notAKey : {"+", "-", "*", "/", "=", "%", "AC", "CE", "", "１", "M+", "0 "}) {
        EXPECT_EQ(pressKey(s, notAKey, messages), "") << notAKey;
        EXPECT_EQ(s, before) << notAKey;
    }
}

TEST(PressKey, KnowsEveryKeyText) {
    for (const char* key : {"0",   "1",     "2",  "3",  "4",   "5",   "6",   "7",  "8",   "9",
                            "00",  ".",     "＋", "－", "×",   "÷",   "＝",  "％", "√",   "1/x",
                            "x/x", "＋/－", "→",  "GT", "MRC", "M＋", "M－", "EX", "5/4", "..."}) {
        EXPECT_TRUE(isKeyText(key)) << key;
    }
}

// A key found in the key table runs exactly as its text does: over a long random stream of
// every engine key, both ways reach the same state and show the same text at every key.
TEST(PressKey, AKeyFoundOnceRunsAsItsText) {
    // A fixed seed repeats the same key stream on each run with the same library, so a reported
    // index can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, kKeys.size() - 1);
    CalcState byText;
    CalcState byRow;
    IgnoreErrors messages;
    for (int i = 0; i < 20000; ++i) {
        const KeyInfo& key = kKeys[pick(random)];
        if (!isEngineKey(key)) continue;
        ASSERT_EQ(pressKey(byText, key.text, messages), pressKey(byRow, key, messages))
            << i << " " << key.text;
        // Stopping at the first difference matters, since later keys would build on states that
        // have already parted.
        ASSERT_EQ(byText, byRow) << i << " " << key.text;
    }
}

TEST(Reset, ClearsKeepWhatTheyPromise) {
    CalcState s;
    IgnoreErrors messages;
    // These keys move numerator, rounding and decimals off their defaults and fill both memory and
    // grand total, so each kept or cleared field can be told apart.
    for (const char* key : {"x/x", "5/4", "...", "7", "M＋", "＋", "2", "＝", "1/x"}) {
        pressKey(s, key, messages);
    }
    CalcState ce = s;
    EXPECT_EQ(clearEntry(ce), "0.");
    // Fields not set here must be back at their defaults after clearEntry.
    CalcState expected;
    expected.numerator = "2";
    expected.roundingMode = RoundingMode::Up;
    expected.decimalSetting = DecimalSetting::Places0;
    expected.memory = s.memory;
    expected.grandTotal = s.grandTotal;
    expected.savedOperatorSymbol = s.savedOperatorSymbol;
    EXPECT_EQ(ce, expected);
    EXPECT_FALSE(ce.memory.empty());

    CalcState ac = s;
    EXPECT_EQ(allClear(ac), "0.");
    EXPECT_EQ(ac.memory, "");
    EXPECT_EQ(ac.grandTotal, "");
    EXPECT_EQ(ac.numerator, "2");
    EXPECT_EQ(ac.lastAction, LastAction::Start);

    // The reset comes last because the checks above still read or copy s.
    EXPECT_EQ(resetEngine(s), "0.");
    EXPECT_EQ(s, CalcState{});
}

}  // namespace
}  // namespace cenke
