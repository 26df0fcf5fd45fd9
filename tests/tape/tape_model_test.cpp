#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "session/key_tokens.h"
#include "session/session.h"
#include "tape/tape_line.h"
#include "tape/tape_model.h"
#include "tape/tape_record.h"
#include "tape_test_support.h"

namespace cenke::tape {
namespace {

using testing::TapeDriver;

struct TapeCase {
    const char* keys;
    const char* rounding;
    const char* decimals;
    const char* tape;  // printed lines, padding squeezed, joined by " | "
};

class TapeSequence : public ::testing::TestWithParam<TapeCase> {};

TEST_P(TapeSequence, PrintsOneLinePerEvent) {
    const TapeCase& c = GetParam();
    TapeDriver driver(c.rounding, c.decimals);
    driver.press(c.keys);
    EXPECT_EQ(driver.squeezed(), c.tape) << "keys: " << c.keys;
}

const TapeCase kTapeCases[] = {
    // Chain: each number with the key that took it, the total where the chain ends.
    {"12 ＋ 3 × 4 ＝", "5/4", "F", "12 ＋ | 3 × | 4 ＝ | 60 ✱"},
    {"2 ＋ 3 ＝ ＝ ＝", "5/4", "F", "2 ＋ | 3 ＝ | 5 ✱ | 3 ＝ | 8 ✱ | 3 ＝ | 11 ✱"},
    {"5 ＋ × 3 ＝", "5/4", "F", "5 ＋ | × | 3 ＝ | 15 ✱"},
    {"7 ＝ × 2 ＝", "5/4", "F", "7 ＝ | 7 ✱ | 7 × | 2 ＝ | 14 ✱"},
    {"2 ＋ ＋ 3 ＝ 4 ＝", "5/4", "F", "2 ＋ | ＋ | 3 ＝ | 5 ✱ | 4 ＝ | 9 ✱"},
    {"5 × ＝", "5/4", "F", "5 × | 5 ＝ | 25 ✱"},
    {"5 ＋/－ ＋ 3 ＝", "5/4", "F", "-5 ＋ | 3 ＝ | -2 ✱"},
    {"5 ＋ 3 → 2 ＝", "5/4", "F", "5 ＋ | 2 ＝ | 7 ✱"},
    // Percent: the percentage, then its result; ＝ after ％ prints the total.
    {"200 ＋ 10 ％ ％ ＝", "5/4", "F", "200 ＋ | 10 ％ | 220 ＝ | 10 ％ | 242 ＝ | 242 ✱"},
    {"20 ÷ 200 ％", "5/4", "F", "20 ÷ | 200 ％ | 10 ＝"},
    {"5 × ％", "5/4", "F", "5 × | 5 ％ | 0.25 ＝"},
    {"50 ％", "5/4", "F", ""},
    {"10 ＋ 5 ＝ ％", "5/4", "F", "10 ＋ | 5 ＝ | 15 ✱"},
    // Root and fractions print the number taken and the result.
    {"9 √ ＋ 1 ＝", "5/4", "F", "9 √ | 3 ＝ | 3 ＋ | 1 ＝ | 4 ✱"},
    {"4 1/x x/x 1/x", "5/4", "F", "4 1/x | 0.25 ＝ | 4 2/x | 0.5 ＝ | 0.5 2/x | 4 ＝"},
    // Memory.
    {"3 × 4 M＋ 10 M－ MRC MRC", "5/4", "F", "3 × | 4 ＝ | 12 M＋ | 10 M－ | 2 MRC | 2 MC"},
    {"5 M＋ M＋", "5/4", "F", "5 M＋ | 5 M＋"},
    {"M＋ MRC 5 MRC", "5/4", "F", ""},
    // Memory and grand-total values print as the results do, with the setting's places.
    {"1 ÷ 3 M＋", "5/4", "2", "1 ÷ | 3 ＝ | 0.33 M＋"},
    {"45.3 ＋ 0 ＝ M＋ MRC MRC", "5/4", "2",
     "45.3 ＋ | 0. ＝ | 2 5/4 45.30 ✱ | 45.30 M＋ | 45.30 MRC | 45.30 MC"},
    {"45.3 ＋ 0 ＝ GT GT", "5/4", "2", "45.3 ＋ | 0. ＝ | 2 5/4 45.30 ✱ | 45.30 GT | 45.30 GTC"},
    {"5 M＋ 2 M－ MRC", "5/4", "3", "5.000 M＋ | 2.000 M－ | 3.000 MRC"},
    {"2 ÷ 3 M＋ MRC", "CUT", "1", "2 ÷ | 3 ＝ | 0.6 M＋ | 0.6 MRC"},
    {"2 ÷ 3 M＋ MRC", "UP", "0", "2 ÷ | 3 ＝ | 1 M＋ | 1 MRC"},
    {"1234 M＋ MRC ＋ GT", "5/4", "Add2", "12.34 M＋ | 12.34 MRC | 12.34 ＋ | 0.00 GT"},
    {"1 ÷ 3 M＋ MRC", "5/4", "F", "1 ÷ | 3 ＝ | 0.333333333333333 M＋ | 0.333333333333333 MRC"},
    // Grand total.
    {"2 ＋ 3 ＝ 4 × 5 ＝ GT GT", "5/4", "F",
     "2 ＋ | 3 ＝ | 5 ✱ | 4 × | 5 ＝ | 20 ✱ | 25 GT | 25 GTC"},
    {"2 ＋ 3 ＝ GT ＋ 1 ＝", "5/4", "F", "2 ＋ | 3 ＝ | 5 ✱ | 5 GT | 5 ＋ | 1 ＝ | 6 ✱"},
    // EX: the step back and the redo are lines of their own; nothing printed is rewritten.
    {"5 ＋ 3 ＋ EX EX 4 ＝", "5/4", "F", "5 ＋ | 3 ＋ | 5 EX- | 8 EX+ | 4 ＝ | 12 ✱"},
    {"5 ＋ 3 ＋ EX 4 ＝", "5/4", "F", "5 ＋ | 3 ＋ | 5 EX- | 4 ＝ | 9 ✱"},
    {"12 EX EX", "5/4", "F", "0. EX- | 12 EX+"},
    // Clearing: the clear key's line and a blank line.
    {"2 ＋ 3 ＝ AC 4 ＋", "5/4", "F", "2 ＋ | 3 ＝ | 5 ✱ | AC |  | 4 ＋"},
    {"7 M＋ CE", "5/4", "F", "7 M＋ | CE | "},
    // Division by zero: the refused divisor, then the message.
    {"8 ÷ 0 ＋ 2 ＝", "5/4", "F", "8 ÷ | 0. ＋ | 注意！被除数不能为0！ E | 2 ＝ | 4 ✱"},
    {"8 ÷ 0 ＝", "5/4", "F", "8 ÷ | 0. ＝ | 注意！被除数不能为0！ E"},
    {"0 ÷ ＝", "5/4", "F", "0. ÷ | 0. ＝ | 注意！被除数不能为0！ E"},
    {"5 ÷ 0 ％", "5/4", "F", "5 ÷ | 0. ％ | 注意！被除数不能为0！ E"},
    {"5 ÷ 0 M＋", "5/4", "F", "5 ÷ | 0. ＝ | 注意！被除数不能为0！ E"},
    // Rounding settings in force are printed with each rounded result.
    {"2 ÷ 3 ＝", "5/4", "2", "2 ÷ | 3 ＝ | 2 5/4 0.67 ✱"},
    {"2 ÷ 3 ＝", "CUT", "2", "2 ÷ | 3 ＝ | 2 CUT 0.66 ✱"},
    {"7 ÷ 2 ＝", "UP", "0", "7 ÷ | 2 ＝ | 0 UP 4 ✱"},
    {"1234 ＋ 66 ＝", "5/4", "Add2", "12.34 ＋ | 0.66 ＝ | Add2 5/4 13.00 ✱"},
    {"10 × 33.333 ％", "5/4", "2", "10 × | 33.333 ％ | 2 5/4 3.33 ＝"},
    // A selector press is a line of its own naming the new setting, with the result it
    // re-rounded; the old result stays as printed.
    {"2 ÷ 3 ＝ ...", "5/4", "2", "2 ÷ | 3 ＝ | 2 5/4 0.67 ✱ | 位数 3 0.667"},
    {"2 ÷ 3 ＝ 5/4 5/4", "5/4", "2", "2 ÷ | 3 ＝ | 2 5/4 0.67 ✱ | 舍入 UP | 舍入 CUT 0.66"},
    {"5/4 ... 7", "5/4", "F", "舍入 UP | 位数 0"},
    {"... ... ... ... ... ... ... ... ...", "5/4", "F",
     "位数 0 | 位数 1 | 位数 2 | 位数 3 | 位数 4 | 位数 5 | 位数 6 | 位数 Add2 | 位数 F"},
    // AC and CE print once: a second one has nothing left to clear.
    {"5 ＋ AC AC CE", "5/4", "F", "5 ＋ | AC | "},
    {"AC CE", "5/4", "F", ""},
    // Keys that only edit the number being keyed print nothing.
    {"1 2 → 3 ＋/－ x/x", "5/4", "F", ""},
};

INSTANTIATE_TEST_SUITE_P(KeySequences, TapeSequence, ::testing::ValuesIn(kTapeCases));

TEST(TapeLayout, NumberEndsInColumnTwentyAndMarkerStartsInColumnTwentyTwo) {
    EXPECT_EQ(printLine("", "12", "＋"), std::string(18, ' ') + "12 ＋");
    EXPECT_EQ(printLine("2 5/4", "0.67", "✱"), "2 5/4" + std::string(11, ' ') + "0.67 ✱");
    EXPECT_EQ(printLine("", "", "AC"), std::string(20, ' ') + " AC");
    EXPECT_EQ(printLine("", "", ""), "");
}

TEST(TapeLayout, WideNumbersGrowTheLineInsteadOfBeingCut) {
    const std::string big = "-1.23456789012346e+20";  // 21 characters
    EXPECT_EQ(printLine("", big, "✱"), big + " ✱");
    EXPECT_EQ(printLine("Add2 CUT", "1234567890123.00", "✱"), "Add2 CUT 1234567890123.00 ✱");
}

// Written over a line's old text (a reused line's), the layout is the same as a new line's.
TEST(TapeLayout, ALineWrittenOverAnOldOneReadsAsANewOne) {
    const std::string big = "-1.23456789012346e+20";
    for (const std::string& old : {std::string(), std::string("x"), std::string(40, '#')}) {
        std::string line = old;
        printLineInto(line, "", "12", "＋");
        EXPECT_EQ(line, printLine("", "12", "＋")) << old;
        line = old;
        printLineInto(line, "Add2 CUT", big, "✱");
        EXPECT_EQ(line, printLine("Add2 CUT", big, "✱")) << old;
        line = old;
        printLineInto(line, "", "", "");
        EXPECT_EQ(line, "") << old;
    }
}

TEST(TapeLayout, EveryMarkerFitsTheTwentyFourColumns) {
    for (const char* marker : {"＋",  "－",  "×",  "÷",  "＝",  "✱",   "％",  "√",  "9/x", "M＋",
                               "M－", "MRC", "MC", "GT", "GTC", "EX-", "EX+", "AC", "CE",  "E"}) {
        EXPECT_LE(gbkLength(printLine("", "1", marker)), kLineColumns) << marker;
    }
    // The message line counts its Chinese characters as two columns each.
    EXPECT_LE(gbkLength(printLine("", kDivideByZeroText, "E")), kLineColumns);
}

TEST(TapeFields, OperandsResultsAndMemoryLinesCarryTheirFields) {
    TapeDriver driver;
    driver.press("3 × 4 M＋ ＝");
    const auto& lines = driver.model().lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (TapeLine{testing::kTestTime, "×", "×", "3", "", lines[0].printed}));
    EXPECT_EQ(lines[1].key, "M＋");
    EXPECT_EQ(lines[1].value, "4");
    EXPECT_EQ(lines[2].marker, "M＋");
    EXPECT_EQ(lines[2].value, "12");   // the amount added
    EXPECT_EQ(lines[2].result, "12");  // the memory afterwards
    EXPECT_EQ(lines[3].key, "＝");
    EXPECT_EQ(lines[3].value, "");
    EXPECT_EQ(lines[3].result, "12");
}

TEST(TapeFields, DivisionByZeroLineCarriesTheMessage) {
    TapeDriver driver;
    driver.press("8 ÷ 0 ＝");
    const TapeLine& last = driver.model().lines().back();
    EXPECT_EQ(last.marker, "E");
    EXPECT_EQ(last.result, kDivideByZeroText);
}

TEST(TapeModelTest, ListenerGetsEveryLineInPrintOrder) {
    TapeModel model(fixedClock(testing::kTestTime));
    std::vector<std::string> heard;
    model.setListener([&](const TapeLine& line) { heard.push_back(line.printed); });
    CalcState s;
    resetEngine(s);
    testing::RecordMessages messages;
    for (const char* key : {"7", "＋", "1", "＝"}) {
        const CalcState before = s;
        const KeyButtonResult result = runKeyButton(s, key, DisplayMode::Calculator, messages);
        testing::feedKey(model, key, before, s, messages.messages, result.text);
    }
    ASSERT_EQ(heard.size(), model.lines().size());
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], model.lines()[i].printed);
}

TEST(TapeModelTest, RestoredLinesGoBeforeNewOnesAndTheCapacityHolds) {
    TapeModel model(fixedClock(testing::kTestTime), 3);
    TapeLine printedLater{testing::kTestTime, "AC", "AC", "", "", printLine("", "", "AC")};
    CalcState typed;
    typed.entry = typed.displayText = "5";
    CalcState s;
    resetEngine(s);
    const std::vector<std::string> none;
    testing::feedKey(model, "AC", typed, s, none, "0.");  // the AC line and a blank line
    std::vector<TapeLine> loaded(2, TapeLine{testing::kTestTime, "＋", "＋", "1", "", "1 ＋"});
    loaded[0].value = "0";
    model.restore(loaded);
    ASSERT_EQ(model.lines().size(), 3u);
    EXPECT_EQ(model.lines()[0].value, "1");  // the oldest loaded line made room
    EXPECT_EQ(model.lines()[1], printedLater);
    EXPECT_EQ(model.lines()[2].printed, "");
}

TEST(TapeModelTest, ClearedModelKeepsItsListenerForTheLinesPrintedAfter) {
    TapeModel model(fixedClock(testing::kTestTime));
    std::size_t heard = 0;
    model.setListener([&](const TapeLine&) { ++heard; });
    CalcState typed;
    typed.entry = typed.displayText = "5";
    CalcState s;
    resetEngine(s);
    const std::vector<std::string> none;
    testing::feedKey(model, "AC", typed, s, none, "0.");
    model.clear();
    EXPECT_TRUE(model.lines().empty());
    testing::feedKey(model, "AC", typed, s, none, "0.");
    EXPECT_EQ(model.lines().size(), 2u);
    EXPECT_EQ(heard, 4u);
}

TEST(TapeModelTest, LongRandomKeyStreamPrintsOnlyLinesTheFileCanHold) {
    const std::vector<std::string> pool = {
        "1",   "2",   "3",     "0", ".",  "＋",  "－",  "×",   "÷",  "＝",  "％",  "√",
        "1/x", "x/x", "＋/－", "→", "GT", "MRC", "M＋", "M－", "EX", "5/4", "...", "AC",
        "CE",  "7",   "9",     "0", "＝", "÷",   "＋",  "×",   "％", "5",   "6",   "8",
    };
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::string keys;
    for (int i = 0; i < 20000; ++i) keys += pool[pick(random)] + " ";
    TapeDriver driver("5/4", "F", testing::kLongTape);
    driver.press(keys);
    ASSERT_GT(driver.model().lines().size(), 1000u);
    for (const TapeLine& line : driver.model().lines()) {
        const std::string record = encodeRecord(line);
        ASSERT_TRUE(isRecord(record)) << record;
        EXPECT_EQ(decodeRecord(record), line);
        if (line.value.size() + line.result.size() <= 12) {
            EXPECT_LE(gbkLength(line.printed), kLineColumns) << line.printed;
        }
    }
}

TEST(TapeModelTest, LocalTimeStampHasTheRecordedShape) {
    std::string stamp;
    stampLocalTime(stamp);
    ASSERT_EQ(stamp.size(), 25u) << stamp;
    EXPECT_EQ(stamp[10], 'T');
    EXPECT_EQ(stamp[22], ':');
}

// Written over an older stamp, or over any text, the clock leaves the stamp alone.
TEST(TapeModelTest, TheClockWritesTheWholeStampOverWhatWasThere) {
    std::string earlier;
    stampLocalTime(earlier);
    for (const std::string& old : {std::string(), std::string(60, '#'), earlier}) {
        std::string stamp = old;
        stampLocalTime(stamp);
        ASSERT_EQ(stamp.size(), 25u) << stamp;
        EXPECT_EQ(stamp[10], 'T');
        EXPECT_EQ(stamp[22], ':');
        EXPECT_EQ(stamp.find('#'), std::string::npos) << stamp;
    }
    std::string fixed = "old text";
    fixedClock("2026-12-13T21:15:03+08:00")(fixed);
    EXPECT_EQ(fixed, "2026-12-13T21:15:03+08:00");
}

}  // namespace
}  // namespace cenke::tape

namespace cenke::tape {
namespace {

// The session (behind the desktop and the key-replay tool) prints what the key handler
// prints when fed directly, under a dated heading; its lines also carry what a correction
// needs.
TEST(TapeFromSession, PrintsTheSameLinesAsTheKeyHandler) {
    const std::string keys = "1 2 ＋ 3 × 4 ＝ M＋ 8 ÷ 0 ＝ 2 ％ GT EX EX ... ＝ AC 5 MRC";
    TapeDriver driver("5/4", "2");
    driver.press(keys);

    Session session(fixedClock(testing::kTestTime));
    session.setSelectorCaptions("5/4", "2");
    MessageLog messages;
    std::istringstream in(keys);
    std::string token;
    while (in >> token) {
        const auto tokenKeys = keysForToken(token);
        ASSERT_TRUE(tokenKeys) << token;
        for (const std::string& key : *tokenKeys) session.press(key, messages);
    }
    std::vector<TapeLine> lines = session.tape().snapshot();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().printed, printLine({}, "2026-12-13 21:15:03", kRunMarker));
    lines.erase(lines.begin());
    std::vector<TapeLine> expected = driver.model().snapshot();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].printed, expected[i].printed);
        EXPECT_EQ(lines[i].value, expected[i].value);
        EXPECT_EQ(lines[i].result, expected[i].result);
        EXPECT_NE(lines[i].calculation, 0u);
    }
    EXPECT_EQ(lines.front().start, "5/4 2 1");
    EXPECT_EQ(lines.front().keys, "1 2 ＋");
    EXPECT_EQ(lines.front().keyedNumber, 1);
    EXPECT_GT(lines.size(), 10u);
}

// The session keeps only the fields of the state before a key that the tape reads, and the
// whole state only before AC and CE: over long random key streams, under every kind of
// selector, it prints line for line what the key handler prints from the whole state.
TEST(TapeFromSession, PrintsTheSameLinesAsTheWholeStateForRandomKeys) {
    std::vector<std::string> pool;
    // "00" is left out: the driver reads a token of digits as one key a digit.
    for (const KeyInfo& key : kKeys)
        if (key.text != "00") pool.emplace_back(key.text);
    for (const char* more : {"1", "2", "5", "9", "0", ".", "＋", "×", "＝", "AC", "CE"})
        pool.emplace_back(more);
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    const std::pair<const char*, const char*> selectors[] = {
        {"5/4", "F"}, {"UP", "2"}, {"CUT", "0"}, {"5/4", "Add2"}};
    for (const auto& [rounding, decimals] : selectors) {
        std::vector<std::string> keys;
        for (int i = 0; i < 3000; ++i) keys.push_back(pool[pick(random)]);
        TapeDriver driver(rounding, decimals, testing::kLongTape);
        Session session(fixedClock(testing::kTestTime), testing::kLongTape);
        session.setSelectorCaptions(rounding, decimals);
        MessageLog messages;
        for (const std::string& key : keys) {
            driver.press(key);
            session.press(key, messages);
        }
        std::vector<TapeLine> lines = session.tape().snapshot();
        ASSERT_FALSE(lines.empty());
        lines.erase(lines.begin());  // the dated heading
        const std::vector<TapeLine> expected = driver.model().snapshot();
        ASSERT_EQ(lines.size(), expected.size()) << rounding << " " << decimals;
        ASSERT_GT(lines.size(), 300u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << rounding << " " << decimals << ", line " << i);
            EXPECT_EQ(lines[i].key, expected[i].key);
            EXPECT_EQ(lines[i].marker, expected[i].marker);
            EXPECT_EQ(lines[i].value, expected[i].value);
            EXPECT_EQ(lines[i].result, expected[i].result);
            EXPECT_EQ(lines[i].printed, expected[i].printed);
            EXPECT_EQ(lines[i].recalled, expected[i].recalled);
        }
    }
}

}  // namespace
}  // namespace cenke::tape
