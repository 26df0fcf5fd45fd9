#include <gtest/gtest.h>

#include "engine.h"
#include "key_button.h"

namespace cenke {
namespace {

KeyButtonResult press(CalcState& s, const char* key, int mode) {
    IgnoreMessages messages;
    return runKeyButton(s, key, mode, messages);
}

TEST(KeyButton, MainModeSetsTheLabelsTheKeyOwns) {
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
        const KeyButtonResult r = press(s, c.key, 0);
        EXPECT_EQ(r.target, TextTarget::Display) << c.key;
        EXPECT_EQ(r.stepRecorded, c.step) << c.key;
        EXPECT_EQ(r.symbol.has_value(), c.symbol) << c.key;
        EXPECT_EQ(r.hint.has_value(), c.hint) << c.key;
        EXPECT_FALSE(r.conversionAfter.has_value()) << c.key;
        EXPECT_FALSE(r.refreshConversion) << c.key;
    }
}

TEST(KeyButton, ConversionModeWritesTheBeforeLabel) {
    CalcState s;
    KeyButtonResult r = press(s, "2", 1);
    EXPECT_EQ(r.target, TextTarget::ConversionBefore);
    EXPECT_EQ(r.text, "2");
    EXPECT_FALSE(r.symbol || r.hint || r.refreshConversion);

    r = press(s, "1", 1);
    EXPECT_EQ(r.text, "21");
    EXPECT_TRUE(r.refreshConversion);

    r = press(s, "＋/－", 1);
    EXPECT_EQ(r.text, "-21");
    EXPECT_FALSE(r.symbol || r.hint);

    r = press(s, "＋", 1);
    EXPECT_TRUE(r.stepRecorded);
    EXPECT_FALSE(r.symbol);

    r = press(s, "％", 1);
    EXPECT_FALSE(r.hint);

    r = press(s, "＝", 1);
    EXPECT_TRUE(r.symbol && r.hint);

    for (const char* clear : {"AC", "CE"}) {
        r = press(s, clear, 1);
        EXPECT_EQ(r.conversionAfter, "0.") << clear;
        EXPECT_EQ(r.text, "0.");
    }
}

TEST(KeyButton, CaptionsChangeInEveryMode) {
    for (int mode : {0, 1}) {
        CalcState s;
        EXPECT_EQ(press(s, "5/4", mode).roundingCaption, "UP") << mode;
        EXPECT_EQ(press(s, "...", mode).decimalCaption, "0") << mode;
        EXPECT_EQ(press(s, "x/x", mode).numeratorCaption, "2") << mode;
    }
    // Without an engine call the captions are still written, from the unchanged settings.
    CalcState s;
    EXPECT_EQ(press(s, "5/4", 7).roundingCaption, "5/4");
    EXPECT_EQ(press(s, "x/x", 7).numeratorCaption, "1");
}

TEST(KeyButton, UnknownModeRunsNoEngineCall) {
    CalcState s;
    const KeyButtonResult r = press(s, "7", 2);
    EXPECT_EQ(r.target, TextTarget::None);
    EXPECT_EQ(s, CalcState{});
}

TEST(KeyButton, SoundsFollowTheKeyKind) {
    EXPECT_EQ(soundForKey("0"), KeySound::Digit);
    EXPECT_EQ(soundForKey("."), KeySound::Digit);
    EXPECT_EQ(soundForKey("AC"), KeySound::Clear);
    EXPECT_EQ(soundForKey("CE"), KeySound::Clear);
    EXPECT_EQ(soundForKey("5/4"), KeySound::Selector);
    EXPECT_EQ(soundForKey("..."), KeySound::Selector);
    EXPECT_EQ(soundForKey("＋"), KeySound::Function);
    EXPECT_EQ(soundForKey("x/x"), KeySound::Function);
}

}  // namespace
}  // namespace cenke
