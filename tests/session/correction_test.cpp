#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "session/correction.h"
#include "session/key_tokens.h"
#include "session/session.h"
#include "tape/clipboard_number.h"

namespace cenke {
namespace {

constexpr const char* kTime = "2026-12-14T09:30:00+08:00";

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The keys of tokens; a token may hold several words ("3 → 4": a number and its edits).
std::vector<std::string> keysOf(const std::vector<std::string>& tokens) {
    std::vector<std::string> keys;
    for (const std::string& token : tokens) {
        for (const std::string& word : splitWords(token)) {
            const auto k = keysForToken(word);
            EXPECT_TRUE(k) << word;
            if (k) keys.insert(keys.end(), k->begin(), k->end());
        }
    }
    return keys;
}

// "5_＋/－ ＋ 3" gives the tokens "5 ＋/－", "＋" and "3".
std::vector<std::string> tokensOf(const std::string& text) {
    std::vector<std::string> tokens = splitWords(text);
    for (std::string& t : tokens)
        for (std::size_t at; (at = t.find('_')) != std::string::npos;) t[at] = ' ';
    return tokens;
}

// A session that keys a sequence given as tokens, with each number token's place known.
struct Keyed {
    Session session{tape::fixedClock(kTime)};
    MessageLog log;
    // For each keyed line of the tape, in order: the token that typed its number.
    std::vector<std::size_t> tokenOfKeyed;

    explicit Keyed(const std::vector<std::string>& tokens, const char* decimals = "F") {
        session.setSelectorCaptions("5/4", decimals);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::size_t before = keyedLines().size();
            for (const std::string& key : keysOf({tokens[i]})) session.press(key, log);
            // A number is keyed by its token; the key after it is the one that takes it.
            for (std::size_t n = before; n < keyedLines().size(); ++n)
                tokenOfKeyed.push_back(i - 1);
        }
    }
    std::vector<tape::TapeLine> keyedLines() const {
        std::vector<tape::TapeLine> out;
        for (const tape::TapeLine& l : session.tape().lines())
            if (l.keyedNumber > 0 && l.marker != tape::kCorrectionMarker) out.push_back(l);
        return out;
    }
};

// The printed lines of the tape's last correction block, marks taken off, and its header.
std::vector<std::string> lastBlock(const Session& s, std::string* header = nullptr) {
    const auto& lines = s.tape().lines();
    std::size_t at = lines.size();
    while (at > 0 && lines[at - 1].marker != tape::kCorrectionMarker) --at;
    EXPECT_GT(at, 0u) << "no correction block";
    if (header && at > 0) *header = lines[at - 1].printed;
    std::vector<std::string> out;
    for (std::size_t i = at; i < lines.size(); ++i) {
        std::string p = lines[i].printed;
        const std::string mark = std::string(" ") + std::string(tape::kChangedMark);
        if (p.size() >= mark.size() && p.compare(p.size() - mark.size(), mark.size(), mark) == 0) {
            p.erase(p.size() - mark.size());
            while (!p.empty() && p.back() == ' ') p.pop_back();
        }
        out.push_back(p);
    }
    return out;
}

std::vector<std::string> linesOfCalculation(const Session& s, std::uint64_t id) {
    std::vector<std::string> out;
    for (const tape::TapeLine& l : s.tape().lines())
        if (l.calculation == id) out.push_back(l.printed);
    return out;
}

// Correcting the k-th keyed number to `value` leaves the calculator, and prints, what keying
// the sequence with `value` typed in the number's place does.
void expectSameAsKeyedDirectly(const std::vector<std::string>& tokens,
                               const std::vector<std::pair<int, std::string>>& corrections,
                               const char* decimals = "F") {
    Keyed corrected(tokens, decimals);
    const std::vector<tape::TapeLine> keyed = corrected.keyedLines();
    std::vector<std::string> direct = tokens;
    std::vector<std::string> trace;
    bool onlyInProgress = true;
    for (const auto& [k, value] : corrections) {
        ASSERT_LE(static_cast<std::size_t>(k), keyed.size());
        const tape::TapeLine& line = keyed[static_cast<std::size_t>(k - 1)];
        const CalcState stateBefore = corrected.session.state();
        const Labels labelsBefore = corrected.session.labels();
        const bool earlier = corrected.session.calculationInProgress() != line.calculation;
        const Session::Correction done = corrected.session.correct(line, value);
        ASSERT_TRUE(done.applied) << done.notice;
        const tape::PasteResult paste = tape::parsePaste(value);
        std::string typed;
        for (const std::string& key : paste.keys) typed += key + " ";
        direct[corrected.tokenOfKeyed[static_cast<std::size_t>(k - 1)]] = typed;
        trace.push_back(std::to_string(k) + "=" + value);
        onlyInProgress = onlyInProgress && !earlier;
        if (earlier) {
            EXPECT_EQ(corrected.session.state(), stateBefore);
            EXPECT_EQ(corrected.session.labels(), labelsBefore);
        }
    }
    Keyed straight(direct, decimals);
    std::string sequence;
    for (const std::string& t : tokens) sequence += t + " ";
    const std::string context =
        "keys: " + sequence + " corrections: " + testing::PrintToString(trace);
    // The block shows the calculation keyed that way.
    const std::uint64_t id =
        straight.keyedLines()[static_cast<std::size_t>(corrections.back().first - 1)].calculation;
    EXPECT_EQ(lastBlock(corrected.session), linesOfCalculation(straight.session, id)) << context;
    // The calculator stands where the corrected keys lead. (A correction of an earlier
    // calculation leaves it alone, checked above: keyed directly, the other number could
    // still show in what AC keeps for EX.)
    if (onlyInProgress) {
        EXPECT_EQ(corrected.session.state(), straight.session.state()) << context;
        EXPECT_EQ(corrected.session.labels(), straight.session.labels()) << context;
    }
}

TEST(Correction, WorksTheCalculationAgainAsIfTheNumberHadBeenKeyed) {
    const struct {
        const char* keys;
        std::vector<std::pair<int, std::string>> corrections;
        const char* decimals;
    } cases[] = {
        {"12.50 × 3 ＝", {{1, "13.5"}}, "F"},
        {"12.50 × 3 ＝", {{2, "4"}}, "2"},
        {"10 ＋ 10 ％", {{2, "20"}}, "F"},
        {"25 M＋ 5 M＋ MRC", {{1, "-25"}}, "F"},
        // A number edited with → or ＋/－ before it was taken.
        {"5 ＋ 3_→_4 ＝", {{2, "7"}}, "F"},
        {"5_＋/－ ＋ 3 ＝", {{1, "6"}}, "F"},
        {"5 ＋ 3_＋/－ ＝", {{2, "-1,000"}}, "F"},
        {"5 ＋ 3_＋/－_→_7 ＝", {{2, "2"}}, "F"},
        // EX in the calculation.
        {"5 ＋ 3 ＋ EX 4 ＝", {{2, "10"}}, "F"},
        {"5 ＋ 3 ＋ EX EX 4 ＝", {{1, "1"}}, "F"},
        // A refused division that the correction removes, or causes.
        {"8 ÷ 0 ＝", {{2, "4"}}, "F"},
        {"8 ÷ 2 ＝", {{2, "0"}}, "F"},
        // Two corrections in a row: the same number again, then another.
        {"5 ＋ 3 ＝", {{2, "30"}, {2, "31"}, {1, "1"}}, "F"},
        // An earlier calculation: only the tape changes.
        {"5 ＋ 3 ＝ AC 2 × 4 ＝", {{1, "6"}}, "F"},
        {"5 ＋ 3 ＝ AC 2 × 4", {{2, "6"}, {3, "5"}}, "2"},
        // Add2 and the root and fraction keys.
        {"1234 ＋ 66 ＝", {{1, "12.35"}}, "Add2"},
        {"9 √ ＋ 16 √ ＝", {{2, "25"}}, "F"},
        {"4 1/x ＋ 1 ＝", {{1, "8"}}, "F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        expectSameAsKeyedDirectly(tokensOf(c.keys), c.corrections, c.decimals);
    }
}

TEST(Correction, HoldsForManyGeneratedSequences) {
    const std::vector<std::string> after = {"＋",  "－",  "×",  "÷",  "＝",  "％",  "√",  "M＋",
                                            "M－", "1/x", "EX", "GT", "MRC", "x/x", "CE", "AC",
                                            "5/4", "...", "＋", "×",  "＝",  "÷",   "－"};
    std::mt19937 random(20261214);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    int checked = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> tokens;
        const std::size_t length = 2 + pick(10);
        for (std::size_t i = 0; i < length; ++i) {
            if (pick(5) > 0) {
                std::string number = std::to_string(pick(3) == 0 ? 0 : pick(1000));
                if (pick(3) == 0) number += "." + std::to_string(pick(100));
                // (A zero taken back by → leaves an entry that ignores digits, so the keys of
                // the next number would not all be the ones that typed it.)
                const bool zero = number == "0";
                if (pick(6) == 0 && !zero) number += " →";
                if (pick(6) == 0) number += " ＋/－";
                if (pick(8) == 0 && !zero) number += " → 7";
                tokens.push_back(number);
            }
            tokens.push_back(after[pick(after.size())]);
        }
        Keyed probe(tokens);
        const std::size_t numbers = probe.keyedLines().size();
        if (numbers == 0) continue;
        std::vector<std::pair<int, std::string>> corrections;
        for (std::size_t n = 1 + pick(2); n > 0; --n) {
            std::string value = std::to_string(pick(500));
            if (pick(4) == 0) value = "-" + value;
            if (pick(4) == 0) value += ".5";
            corrections.emplace_back(static_cast<int>(1 + pick(numbers)), value);
        }
        SCOPED_TRACE(round);
        expectSameAsKeyedDirectly(tokens, corrections);
        ++checked;
        if (HasFailure()) break;
    }
    EXPECT_GT(checked, 200);
}

TEST(Correction, ResultsRecalledNumbersAndBadNumbersAreRefusedWithANotice) {
    Keyed k(tokensOf("3 M＋ 5 ＋ MRC ＝ GT ＋ 1 ＝"));
    const auto& lines = k.session.tape().lines();
    int results = 0, recalled = 0;
    for (const tape::TapeLine& line : lines) {
        const std::string refusal = k.session.correctionRefusal(line);
        if (line.keyedNumber > 0) {
            EXPECT_EQ(refusal, "") << line.printed;
            const Session::Correction bad = k.session.correct(line, "12a");
            EXPECT_FALSE(bad.applied);
            EXPECT_FALSE(bad.notice.empty());
        } else if (line.recalled) {
            ++recalled;
            EXPECT_NE(refusal.find("调出"), std::string::npos) << line.printed;
        } else if (!line.result.empty()) {
            ++results;
            EXPECT_NE(refusal.find("结果"), std::string::npos) << line.printed;
        } else {
            EXPECT_FALSE(refusal.empty()) << line.printed;
        }
    }
    EXPECT_EQ(recalled, 4);
    EXPECT_GE(results, 1);
    const std::size_t count = lines.size();
    EXPECT_FALSE(k.session.correct(lines.front(), "1").applied);
    EXPECT_EQ(lines.size(), count);  // nothing printed for a refusal
}

TEST(Correction, LinesFromTheFileCanBeCorrectedWhenTheyHoldTheKeys) {
    Keyed earlier(tokensOf("7 × 6 ＝ AC 1 ＋"));
    std::vector<tape::TapeLine> file = earlier.session.tape().snapshot();
    // A record written before the keys were kept, and a calculation whose start is not held.
    tape::TapeLine old{kTime, "＋", "＋", "4", "", "                   4 ＋"};
    old.legacy = true;
    file.insert(file.begin(), old);
    tape::TapeLine orphan = earlier.keyedLines()[1];
    orphan.calculation = 99;
    orphan.start.clear();
    file.push_back(orphan);

    Session next(tape::fixedClock(kTime));
    next.restoreTape(file);
    MessageLog log;
    for (const std::string& key : keysOf({"2", "＋"})) next.press(key, log);
    const tape::TapeLine seven = earlier.keyedLines()[0];
    const CalcState state = next.state();
    const Session::Correction done = next.correct(seven, "8");
    ASSERT_TRUE(done.applied) << done.notice;
    EXPECT_EQ(next.state(), state);  // an earlier calculation: only the tape changes
    std::string header;
    const std::vector<std::string> block = lastBlock(next, &header);
    EXPECT_EQ(header, "更正 7 → 8");
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[2], "                  48 ✱");

    const Session::Correction refusedOld = next.correct(old, "5");
    EXPECT_FALSE(refusedOld.applied);
    EXPECT_NE(refusedOld.notice.find("旧格式"), std::string::npos);
    const Session::Correction refusedOrphan = next.correct(orphan, "5");
    EXPECT_FALSE(refusedOrphan.applied);
    EXPECT_EQ(refusedOrphan.notice, kUnknownCalculationNotice);
}

// A word in a record's keys that names no key (written by another version, say) is passed
// over as pressing it would be, so the numbers after it are still found among the keys.
TEST(Correction, AnUnknownWordInTheRecordedKeysIsPassedOver) {
    Keyed earlier(tokensOf("7 × 6 ＝"));
    std::vector<tape::TapeLine> file = earlier.session.tape().snapshot();
    tape::TapeLine* first = nullptr;
    for (tape::TapeLine& line : file) {
        if (!line.keys.empty()) {
            first = &line;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->keys, "7 ×");
    first->keys = "7 未知 ×";

    Session next(tape::fixedClock(kTime));
    next.restoreTape(file);
    const Session::Correction done = next.correct(earlier.keyedLines()[1], "5");
    ASSERT_TRUE(done.applied) << done.notice;
    std::string header;
    const std::vector<std::string> block = lastBlock(next, &header);
    EXPECT_EQ(header, "更正 6 → 5");
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(block.back(), "                  35 ✱");
}

TEST(Correction, StartsRoundTripThroughTheRecordText) {
    for (const CalculationStart& start :
         {CalculationStart{},
          CalculationStart{RoundingMode::Up, DecimalSetting::Add2, "7", DisplayMode::Converter},
          CalculationStart{RoundingMode::Cut, DecimalSetting::Places2, "1",
                           DisplayMode::Calculator}}) {
        EXPECT_EQ(decodeStart(encodeStart(start)), start) << encodeStart(start);
    }
    EXPECT_EQ(encodeStart({RoundingMode::Up, DecimalSetting::Add2, "7", DisplayMode::Converter}),
              "UP Add2 7 换算");
    for (const char* bad : {"", "5/4 F", "5/4 F 0", "X F 1", "5/4 F 1 x", "5/4 F 1 换算 2"})
        EXPECT_FALSE(decodeStart(bad)) << bad;
}

// After AC the calculator stands where a cleared one with the same selectors and numerator
// stands: a calculation is worked again from that.
TEST(Correction, AllClearLeavesTheStateARecordedStartRebuilds) {
    Keyed k(tokensOf("5/4 ... 9 x/x x/x 1/x 3 ＋ 4 EX ＝ M＋ AC"));
    KeyRunner rebuilt = runnerAt(startOf(k.session.state(), DisplayMode::Calculator));
    EXPECT_EQ(rebuilt.state.roundingMode, k.session.state().roundingMode);
    EXPECT_EQ(rebuilt.state.numerator, k.session.state().numerator);
}

// The first keyed line on the tape of `session` whose calculation is `id`.
std::optional<tape::TapeLine> keyedLineOf(const Session& session, std::uint64_t id) {
    for (const tape::TapeLine& line : session.tape().lines())
        if (line.calculation == id && line.keyedNumber > 0) return line;
    return std::nullopt;
}

// How many calculations have lines among those the tape holds in memory.
std::size_t calculationsOnTape(const Session& session) {
    std::set<std::uint64_t> ids;
    for (const tape::TapeLine& line : session.tape().lines())
        if (line.calculation != 0) ids.insert(line.calculation);
    return ids.size();
}

void pressAll(Session& session, const std::string& keys) {
    MessageLog log;
    for (const std::string& key : splitWords(keys)) session.press(key, log);
}

// The newest line of the calculation in progress that holds its `k`-th keyed number.
std::optional<tape::TapeLine> keyedNumberInProgress(const Session& session, int k) {
    std::optional<tape::TapeLine> newest;
    for (const tape::TapeLine& line : session.tape().lines())
        if (line.calculation == session.calculationInProgress() && line.keyedNumber == k &&
            line.marker != tape::kCorrectionMarker)
            newest = line;
    return newest;
}

// Keys pressed after a correction belong to the corrected calculation: correcting it again,
// a number keyed before or after the first correction, works out as keying it all anew.
TEST(Correction, KeysPressedAfterACorrectionAreCorrectedWithIt) {
    const struct {
        const char* before;
        int first;
        const char* firstValue;
        const char* after;
        int second;
        const char* secondValue;
        const char* direct;
    } cases[] = {
        {"5 ＋ 3 ＋", 2, "30", "2 ＝", 1, "1", "1 ＋ 30 ＋ 2 ＝"},
        {"5 ＋ 3 ＋", 2, "30", "2 ＝", 3, "4", "5 ＋ 30 ＋ 4 ＝"},
        {"8 ÷ 2 ＝", 2, "0", "× 3 ＝", 2, "4", "8 ÷ 4 ＝ × 3 ＝"},
        {"12 × 3 M＋", 1, "13", "7 －", 3, "6", "13 × 3 M＋ 6 －"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " | " + c.after);
        MessageLog log;
        const auto keyIn = [&](Session& session, const char* tokens) {
            for (const std::string& key : keysOf(tokensOf(tokens))) session.press(key, log);
        };
        Session corrected(tape::fixedClock(kTime));
        keyIn(corrected, c.before);
        const std::optional<tape::TapeLine> first = keyedNumberInProgress(corrected, c.first);
        ASSERT_TRUE(first);
        ASSERT_TRUE(corrected.correct(*first, c.firstValue).applied);
        keyIn(corrected, c.after);
        const std::optional<tape::TapeLine> second = keyedNumberInProgress(corrected, c.second);
        ASSERT_TRUE(second);
        const Session::Correction done = corrected.correct(*second, c.secondValue);
        ASSERT_TRUE(done.applied) << done.notice;

        Session straight(tape::fixedClock(kTime));
        keyIn(straight, c.direct);
        EXPECT_EQ(lastBlock(corrected),
                  linesOfCalculation(straight, straight.calculationInProgress()));
        EXPECT_EQ(corrected.state(), straight.state());
        EXPECT_EQ(corrected.labels(), straight.labels());
    }
}

// A finished calculation is kept for correcting while the tape holds one of its lines in
// memory, and forgotten when the last goes; the calculation in progress is always kept.
TEST(Correction, ACalculationIsForgottenWithTheLastOfItsLinesTheTapeHolds) {
    // The heading and the two calculations' ten lines fill the tape's memory.
    Session session(tape::fixedClock(kTime), 11);
    pressAll(session, "1 ＋ 2 ＝");
    const std::uint64_t first = session.calculationInProgress();
    const std::optional<tape::TapeLine> firstLine = keyedLineOf(session, first);
    ASSERT_TRUE(firstLine);
    pressAll(session, "AC");
    EXPECT_EQ(session.correctionRefusal(*firstLine), "");

    // One more calculation: the first keeps lines in memory, and can be corrected.
    pressAll(session, "3 ＋ 4 ＝ AC");
    ASSERT_TRUE(keyedLineOf(session, first));
    EXPECT_EQ(session.correctionRefusal(*firstLine), "");
    EXPECT_EQ(session.calculationsKept(), 2u);

    // A long calculation in progress pushes every other line out of memory.
    pressAll(session, "5 ＋ 6 ＋ 7 ＋ 8 ＋ 9 ＋ 1 ＋ 2 ＋ 3 ＋ 4 ＋ 5 ＋ 6 ＋");
    const std::uint64_t current = session.calculationInProgress();
    for (const tape::TapeLine& line : session.tape().lines())
        EXPECT_TRUE(line.calculation == current || line.calculation == 0) << line.printed;
    EXPECT_EQ(session.correctionRefusal(*firstLine), std::string(kUnknownCalculationNotice));
    EXPECT_EQ(session.calculationsKept(), 1u);

    // Its own first lines went too, but the calculation in progress is kept and corrected.
    pressAll(session, "1 ＋ 1 ＋ 1 ＋ 1 ＋ 1 ＋ 1 ＋ 1 ＋ 1 ＋");
    const std::optional<tape::TapeLine> held = keyedLineOf(session, current);
    ASSERT_TRUE(held);
    EXPECT_TRUE(session.correct(*held, "2").applied);
    EXPECT_EQ(session.calculationInProgress(), current);
}

// The desktop's tape keeps in memory the lines its window shows: after a long day's keys the
// oldest of them can still be corrected, and nothing older is kept.
TEST(Correction, TheDefaultTapeHoldsWhatTheWindowShowsAndEachOfItCanBeCorrected) {
    Session session(tape::fixedClock(kTime));
    for (std::size_t i = 0; i < tape::kLinesHeld; ++i) pressAll(session, "7 × 8 ＝ AC");
    ASSERT_EQ(session.tape().lines().size(), tape::kLinesHeld);
    std::optional<tape::TapeLine> oldest;
    for (const tape::TapeLine& line : session.tape().lines()) {
        if (line.keyedNumber > 0) {
            oldest = line;
            break;
        }
    }
    ASSERT_TRUE(oldest);
    EXPECT_EQ(session.correctionRefusal(*oldest), "");
    EXPECT_LE(session.calculationsKept(), tape::kLinesHeld / 5 + 2);
    EXPECT_TRUE(session.correct(*oldest, "9").applied);
}

// However long the run, the session keeps no more calculations than the tape has lines in
// memory (and the one in progress); one that printed nothing it can be corrected from is
// not kept at all.
TEST(Correction, TheCalculationsKeptAreBoundedByTheLinesHeld) {
    Session session(tape::fixedClock(kTime), 12);
    for (int i = 0; i < 300; ++i) {
        pressAll(session, "7 × 8 ＝ AC");
        EXPECT_LE(session.calculationsKept(), 12u + 1u) << i;
    }
    pressAll(session, "5");
    session.setSelectorCaptions("UP", "2");  // ends the calculation before it printed
    pressAll(session, "AC");
    EXPECT_EQ(session.calculationsKept(), calculationsOnTape(session));
}

// Whatever the keys, the corrections and the clears, the session keeps exactly the calculations
// with a line in the tape's memory, and the one in progress; each kept one can be corrected.
TEST(Correction, TheCalculationsKeptAreThoseOnTheTapeForRandomKeys) {
    const std::vector<std::string> pool = {"1",   "2",   "7",  ".",  "＋", "×",  "＝", "％",
                                           "M＋", "MRC", "GT", "EX", "AC", "AC", "CE", "5/4"};
    std::mt19937 random(20270103);
    for (const std::size_t held : {1u, 5u, 13u, 40u}) {
        Session session(tape::fixedClock(kTime), held);
        MessageLog log;
        for (int step = 0; step < 3000; ++step) {
            const unsigned what = random() % 200;
            if (what == 0) {
                session.clearTape();
            } else if (what < 4 && !session.tape().lines().empty()) {
                // A keyed number still on the tape, corrected.
                const auto& lines = session.tape().lines();
                const tape::TapeLine line = lines[random() % lines.size()];
                if (session.correctionRefusal(line).empty())
                    ASSERT_TRUE(session.correct(line, "3").applied) << step;
            } else {
                session.press(pool[random() % pool.size()], log);
            }
            std::set<std::uint64_t> expected;
            for (const tape::TapeLine& line : session.tape().lines()) {
                if (line.calculation != 0) expected.insert(line.calculation);
                if (line.keyedNumber > 0 && line.calculation != 0)
                    ASSERT_EQ(session.correctionRefusal(line), "") << step << " " << line.printed;
            }
            if (session.calculationInProgress() != 0)
                expected.insert(session.calculationInProgress());
            ASSERT_EQ(session.calculationsKept(), expected.size())
                << "held " << held << ", step " << step;
        }
    }
}

// Lines read back from the tape file count as held, and only as many as the tape keeps.
TEST(Correction, RestoredLinesCountAsHeld) {
    Session before(tape::fixedClock(kTime));
    pressAll(before, "1 ＋ 2 ＝ AC 3 × 4 ＝ AC 5 － 6 ＝ AC");
    const std::vector<tape::TapeLine> saved = before.tape().snapshot();

    Session after(tape::fixedClock(kTime), 7);
    after.restoreTape(saved);
    const std::size_t withLines = calculationsOnTape(after);
    EXPECT_EQ(after.calculationsKept(), withLines);
    EXPECT_LT(withLines, 3u);
    const std::optional<tape::TapeLine> newest =
        keyedLineOf(after, after.tape().lines().back().calculation);
    ASSERT_TRUE(newest);
    EXPECT_EQ(after.correctionRefusal(*newest), "");
}

}  // namespace
}  // namespace cenke
