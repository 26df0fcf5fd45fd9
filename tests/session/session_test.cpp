/*
 * Drives a Session with key sequences and compares its labels, its engine state and the label
 * masks its calls return. Sequences are typed in plain characters and translated to key texts
 * before they reach press, which updates the labels and reports what changed. The session is in
 * one of two modes: in the calculator, digits go to the display, and in the converter to the row
 * being converted. Entering the converter clears the engine, while leaving it hands the engine's
 * entry and totals back to the display.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "session/key_tokens.h"
#include "session/session.h"

namespace cenke {
namespace {

// Presses a space-separated key sequence and returns the labels changed by the last key.
LabelSet pressAll(Session& session, const std::string& sequence, MessageLog& log) {
    std::istringstream in(sequence);
    std::string token;
    LabelSet changed = 0;
    while (in >> token) {
        // A token can stand for several keys, and press knows only key texts: a plain "+" has to
        // be translated first, since pressing it directly does nothing. An unknown token fails the
        // test, but the remaining keys are still pressed.
        const auto keys = keysForToken(token);
        if (!keys) {
            ADD_FAILURE() << "no key for " << token;
            continue;
        }
        // The mask is overwritten, not combined, so changes made by earlier keys are lost. An
        // empty sequence presses nothing and returns 0.
        for (const std::string& key : *keys) changed = session.press(key, log);
    }
    return changed;
}

TEST(Session, StartsAsTheCalculatorDoes) {
    const Session session;
    const Labels& l = session.labels();
    EXPECT_EQ(l.display, "0.");
    EXPECT_EQ(l.symbol, "");
    EXPECT_EQ(l.hint, "");
    EXPECT_EQ(l.roundingCaption, "5/4");
    EXPECT_EQ(l.decimalCaption, "F");
    EXPECT_EQ(l.numeratorCaption, "1");
    EXPECT_EQ(session.mode(), DisplayMode::Calculator);
    EXPECT_FALSE(session.soundOn());
    EXPECT_EQ(session.state(), CalcState{});
}

TEST(Session, LabelsCaptionsAndMessagesAfterKeySequences) {
    // With two decimals, 7 + 5 = shows 12.00 while the hint keeps the plain 12; without the = the
    // typed 5 stays unformatted. Dividing 8 by 0 leaves the 8 and its sign in place and logs one
    // message. Two presses of 5/4 step the caption through UP to CUT, and AC leaves both selector
    // captions alone.
    const struct {
        const char* keys;
        const char* rounding;
        const char* decimals;
        Labels labels;
        std::size_t messages;
    } cases[] = {
        {"7 + 5 =", "5/4", "2", {"12.00", " ＝", " G=12", "5/4", "2", "1", "", "", "", ""}, 0},
        {"7 + 5", "5/4", "2", {"5", "", "", "5/4", "2", "1", "", "", "", ""}, 0},
        {"8 / 0 =", "5/4", "F", {"8", " ÷", "", "5/4", "F", "1", "", "", "", ""}, 1},
        {"3 * 4 M+", "5/4", "F", {"12", " M＋", " M=12", "5/4", "F", "1", "", "", "", ""}, 0},
        {"5/4 5/4 ... x/x", "5/4", "F", {"0.", " 2/", "", "CUT", "0", "2", "", "", "", ""}, 0},
        {"9 = AC", "UP", "Add2", {"0.", "", "", "UP", "Add2", "1", "", "", "", ""}, 0},
    };
    for (const auto& c : cases) {
        Session session;
        // The captions have to be set before the keys, because they also set the modes the results
        // are rounded with.
        session.setSelectorCaptions(c.rounding, c.decimals);
        MessageLog log;
        pressAll(session, c.keys, log);
        const Labels& l = session.labels();
        EXPECT_EQ(l.display, c.labels.display) << c.keys;
        EXPECT_EQ(l.symbol, c.labels.symbol) << c.keys;
        EXPECT_EQ(l.hint, c.labels.hint) << c.keys;
        EXPECT_EQ(l.roundingCaption, c.labels.roundingCaption) << c.keys;
        EXPECT_EQ(l.decimalCaption, c.labels.decimalCaption) << c.keys;
        EXPECT_EQ(l.numeratorCaption, c.labels.numeratorCaption) << c.keys;
        EXPECT_EQ(log.messages.size(), c.messages) << c.keys;
    }
}

TEST(Session, ReportsOnlyTheLabelsThatChanged) {
    Session session;
    MessageLog log;
    EXPECT_EQ(pressAll(session, "7", log), kDisplayLabel);
    EXPECT_EQ(pressAll(session, "+", log), kSymbolLabel);  // the display keeps its "7"
    // The 5 replaces the 7 and removes the sign of the pending operation, hence two bits.
    EXPECT_EQ(pressAll(session, "5", log), kDisplayLabel | kSymbolLabel);
    // The result 12 replaces the 5, the ＝ sign appears and the grand total fills the hint, which
    // was empty.
    EXPECT_EQ(pressAll(session, "=", log), kDisplayLabel | kSymbolLabel | kHintLabel);
    EXPECT_EQ(pressAll(session, "5/4", log), kRoundingCaption);
    EXPECT_EQ(pressAll(session, "x/x", log), kNumeratorCaption | kSymbolLabel);
    EXPECT_EQ(session.press("+", log), 0u);  // no key text
    EXPECT_EQ(session.labels().roundingCaption, "UP");
}

TEST(Session, UnknownSelectorCaptionsAreShownAndChangeNoCode) {
    Session session;
    session.setSelectorCaptions("HALF", "9");
    EXPECT_EQ(session.labels().roundingCaption, "HALF");
    EXPECT_EQ(session.labels().decimalCaption, "9");
    EXPECT_EQ(session.state().roundingMode, RoundingMode::HalfUp);
    EXPECT_EQ(session.state().decimalSetting, DecimalSetting::Floating);
    session.setSelectorCaptions("CUT", "Add2");
    EXPECT_EQ(session.state().roundingMode, RoundingMode::Cut);
    EXPECT_EQ(session.state().decimalSetting, DecimalSetting::Add2);
}

TEST(Session, SoundsOnlyWhenSwitchedOn) {
    Session session;
    // With sound off even a real key yields no sound; with it on, the plain "+" at the end still
    // yields none, because it is not a key text.
    EXPECT_FALSE(session.soundFor("7"));
    session.setSoundOn(true);
    EXPECT_EQ(session.soundFor("7"), KeySound::Digit);
    EXPECT_EQ(session.soundFor("AC"), KeySound::Clear);
    EXPECT_EQ(session.soundFor("..."), KeySound::Selector);
    EXPECT_EQ(session.soundFor("÷"), KeySound::Function);
    EXPECT_FALSE(session.soundFor("+"));
}

TEST(Session, TheConverterClearsOnceAndTakesTheKeys) {
    Session session;
    MessageLog log;
    // Leaves a filled memory behind, so that the clearing on entry can be seen; the assertion
    // stops the test if there is nothing to clear.
    pressAll(session, "9 + 1 = M+", log);
    ASSERT_FALSE(session.state().memory.empty());
    const LabelSet opened = session.enterConverter();
    EXPECT_EQ(session.mode(), DisplayMode::Converter);
    // Tests a single bit, since the hint is cleared by the same call and may set its own.
    EXPECT_TRUE(opened & kDisplayLabel);
    EXPECT_EQ(session.labels().display, "0.");
    EXPECT_EQ(session.labels().hint, "");
    EXPECT_TRUE(session.state().memory.empty());

    // Only the upper row changes: no unit has been picked yet, so there is nothing to convert.
    EXPECT_EQ(pressAll(session, "2 5", log), kConversionBefore);
    EXPECT_EQ(session.labels().conversionBefore, "25");
    EXPECT_EQ(session.labels().display, "0.");

    pressAll(session, "AC", log);
    EXPECT_EQ(session.labels().conversionBefore, "0.");
    EXPECT_EQ(session.labels().conversionAfter, "0.");

    pressAll(session, "3", log);
    EXPECT_EQ(session.enterConverter(), 0u);  // a second opening clears nothing
    EXPECT_EQ(session.labels().conversionBefore, "3");
}

TEST(Session, LeavingTheConverterGivesTheDisplayBackWithTheHeldTotals) {
    const struct {
        const char* inConverter;  // keys typed while the converter is open
        const char* display;
        const char* hint;
    } cases[] = {
        {"", "0.", ""},
        {"2 5", "25", ""},
        {"6 M+", "6", " M=6"},
        {"7 + 5 =", "12", " G=12"},
        {"3 M+ 4 + 1 =", "5", " G=5 M=3"},
        // A percent result counted once leaves the grand total empty: no bare " G=".
        {"2 / % =", "50", ""},
    };
    for (const auto& c : cases) {
        Session session;
        MessageLog log;
        session.enterConverter();
        pressAll(session, c.inConverter, log);
        const LabelSet changed = session.leaveConverter();
        EXPECT_EQ(session.mode(), DisplayMode::Calculator) << c.inConverter;
        EXPECT_EQ(session.labels().display, c.display) << c.inConverter;
        EXPECT_EQ(session.labels().hint, c.hint) << c.inConverter;
        EXPECT_NE(session.labels().hint, " G=") << c.inConverter;
        // Either label may stay as it was, so the check only forbids bits other than these two.
        EXPECT_EQ(changed & ~(kDisplayLabel | kHintLabel), 0u) << c.inConverter;
        EXPECT_EQ(session.leaveConverter(), 0u) << c.inConverter;  // already left
        // Keys go to the calculator's display again.
        EXPECT_EQ(pressAll(session, "CE 7", log), kDisplayLabel) << c.inConverter;
        EXPECT_EQ(session.labels().display, "7") << c.inConverter;
    }
}

TEST(Session, OpeningTheConverterAgainClearsAndStartsTheRowsFromTheMarks) {
    Session session;
    MessageLog log;
    session.enterConverter();
    session.selectCategory("长度换算", 201);
    session.pickUnit(251, 276, 252);
    // The last number is the button picked: 252 gives 米 and 268 gives 英尺, so 1 converts to
    // 3.2808399.
    session.pickUnit(251, 276, 268);
    pressAll(session, "2 5", log);
    session.leaveConverter();
    EXPECT_EQ(session.labels().display, "25");  // the engine's entry, which keys go on with
    // Puts a 4 into the memory from calculator mode, to show that the second opening clears that
    // too.
    pressAll(session, "CE 4 M+", log);
    EXPECT_EQ(session.labels().hint, " M=4");

    session.enterConverter();
    EXPECT_EQ(session.mode(), DisplayMode::Converter);
    EXPECT_TRUE(session.state().memory.empty());
    EXPECT_EQ(session.labels().hint, "");
    // Category and picked units survive leaving the converter, but the number does not: the row
    // starts at 1 again, not at the 25 typed before.
    const Labels& l = session.labels();
    EXPECT_EQ(l.conversionBefore, "1");
    EXPECT_EQ(l.sourceUnitName, "米(m)");
    EXPECT_EQ(l.conversionAfter, "3.2808399");
    EXPECT_EQ(l.targetUnitName, "英尺(ft)");
    EXPECT_EQ(session.converter().currentCategory(), "长度换算");
}

TEST(Session, ConvertsWhatIsTypedInTheBeforeRow) {
    Session session;
    MessageLog log;
    session.enterConverter();
    session.selectCategory("长度换算", 201);
    EXPECT_EQ(session.pickUnit(251, 276, 252),
              kConversionBefore | kConversionAfter | kSourceUnitName | kTargetUnitName);
    session.pickUnit(251, 276, 268);
    // A reference to the session's own labels, so the checks further down read the new texts after
    // each key.
    const Labels& l = session.labels();
    EXPECT_EQ(l.conversionBefore, "1");
    EXPECT_EQ(l.sourceUnitName, "米(m)");
    EXPECT_EQ(l.conversionAfter, "3.2808399");
    EXPECT_EQ(l.targetUnitName, "英尺(ft)");

    // Every key refreshes the converted row, not only the digit 1.
    pressAll(session, "2", log);
    // The first digit replaces the 1 the row started with, giving 2 × 3.2808399; the next is
    // appended, giving 25 × 3.2808399 = 82.0209975.
    EXPECT_EQ(l.conversionAfter, "6.5616798");
    pressAll(session, "5", log);
    EXPECT_EQ(l.conversionBefore, "25");
    EXPECT_EQ(l.conversionAfter, "82.0209975");
    EXPECT_EQ(session.pickUnit(251, 276, 276), 0u);  // a blank button
}

}  // namespace
}  // namespace cenke
