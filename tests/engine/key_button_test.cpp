#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/key_button.h"

namespace cenke {
namespace {

constexpr DisplayMode kCalc = DisplayMode::Calculator;
constexpr DisplayMode kConv = DisplayMode::Converter;

// Error reports are dropped here, since these tests look at labels.
KeyButtonResult press(CalcState& s, const char* key, DisplayMode mode) {
    IgnoreErrors messages;
    return runKeyButton(s, key, mode, messages);
}

TEST(KeyButton, MainModeSetsTheLabelsTheKeyOwns) {
    // The flags say whether a label is written, not what it receives: a digit owns the symbol
    // label because it blanks it. The step flag comes from the key table, the other two from the
    // result.
    const struct {
        const char* key;
        bool step, symbol, hint;
    } cases[] = {
        {"7", false, true, false},      {"＋", true, true, false},    {"＝", true, true, true},
        {"％", true, true, true},       {"M＋", false, true, true},   {"M－", false, true, true},
        {"MRC", false, true, true},     {"GT", false, true, true},    {"AC", false, true, true},
        {"CE", false, true, false},     {"√", false, true, false},    {"EX", false, true, false},
        {"＋/－", false, false, false}, {"5/4", false, false, false}, {"...", false, false, false},
        {"x/x", false, true, false},
    };
    for (const auto& c : cases) {
        CalcState s;
        const KeyButtonResult r = press(s, c.key, kCalc);
        EXPECT_EQ(r.target, TextTarget::Display) << c.key;
        EXPECT_EQ(findKey(c.key)->recordsStep, c.step) << c.key;
        EXPECT_EQ(r.symbol.has_value(), c.symbol) << c.key;
        EXPECT_EQ(r.hint.has_value(), c.hint) << c.key;
        EXPECT_FALSE(r.conversionAfter.has_value()) << c.key;
    }
}

TEST(KeyButton, ConversionModeWritesTheBeforeLabel) {
    // One state runs through the whole test, so the order of keys matters: 2, then 21, then -21.
    CalcState s;
    KeyButtonResult r = press(s, "2", kConv);
    EXPECT_EQ(r.target, TextTarget::ConversionBefore);
    EXPECT_EQ(r.text, "2");
    EXPECT_FALSE(r.symbol || r.hint);

    r = press(s, "1", kConv);
    EXPECT_EQ(r.text, "21");

    r = press(s, "＋/－", kConv);
    EXPECT_EQ(r.text, "-21");
    EXPECT_FALSE(r.symbol || r.hint);

    r = press(s, "＋", kConv);
    // The engine records the operator although the converter shows no symbol for it. Of the
    // function keys pressed here, "＝" is the one that still sets symbol and hint.
    EXPECT_EQ(s.stepOperator, "＋");
    EXPECT_FALSE(r.symbol);

    r = press(s, "％", kConv);
    EXPECT_FALSE(r.hint);

    r = press(s, "＝", kConv);
    EXPECT_TRUE(r.symbol && r.hint);

    for (const char* clear : {"AC", "CE"}) {
        r = press(s, clear, kConv);
        // Both clearing keys must reset the converted number too, or it would stay beside a
        // cleared input.
        EXPECT_EQ(r.conversionAfter, "0.") << clear;
        EXPECT_EQ(r.text, "0.");
    }
}

TEST(KeyButton, CaptionsChangeInEveryMode) {
    for (DisplayMode mode : {kCalc, kConv}) {
        CalcState s;
        // All three selectors are pressed on one state, each moving one place from its default;
        // none disturbs the others.
        EXPECT_EQ(press(s, "5/4", mode).roundingCaption, "UP");
        EXPECT_EQ(press(s, "...", mode).decimalCaption, "0");
        EXPECT_EQ(press(s, "x/x", mode).numeratorCaption, "2");
    }
}

TEST(KeyButton, TextsThatAreNoKeyChangeNothing) {
    CalcState s;
    // Matching is exact, so lower case and a full-width letter fail. The text returned is the
    // current display, and the state stays equal to a new one, which lets the loop share it.
    for (const char* notAKey : {"+", "", "ac", "Ｘ"}) {
        const KeyButtonResult r = press(s, notAKey, kCalc);
        EXPECT_EQ(r.text, "0.") << notAKey;
        EXPECT_FALSE(r.symbol || r.hint || r.roundingCaption) << notAKey;
        EXPECT_EQ(s, CalcState{}) << notAKey;
    }
}

TEST(KeyButton, SoundsFollowTheKeyKind) {
    EXPECT_EQ(soundForKey("0"), KeySound::Digit);
    EXPECT_EQ(soundForKey("."), KeySound::Digit);
    EXPECT_EQ(soundForKey("AC"), KeySound::Clear);
    EXPECT_EQ(soundForKey("CE"), KeySound::Clear);
    EXPECT_EQ(soundForKey("5/4"), KeySound::Selector);
    EXPECT_EQ(soundForKey("..."), KeySound::Selector);
    EXPECT_EQ(soundForKey("＋"), KeySound::Function);
    // Although x/x changes a caption like the two selectors, it sounds like a function key.
    EXPECT_EQ(soundForKey("x/x"), KeySound::Function);
}

// The symbol label's texts come from a fixed set; a numerator the keys never make (12, 0: read
// from a damaged record, say) is still shown as it stands.
TEST(KeyButton, SymbolShowsTheNumeratorAsItStands) {
    for (const std::string numerator : {"3", "9", "12", "0"}) {
        CalcState s;
        press(s, "8", kCalc);
        s.numerator = numerator;
        EXPECT_EQ(press(s, "1/x", kCalc).symbol, " " + numerator + "/");
    }
}

}  // namespace
}  // namespace cenke
