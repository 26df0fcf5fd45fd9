#pragma once

// Check and correct: a number keyed into a calculation is changed on the tape, and the
// calculation's keys run again from the state it started with, the new number's keys in
// place of the keys that typed the old one. The tape prints the calculation worked again as
// a block below what is there; nothing printed before is rewritten.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_table.h"
#include "session/key_runner.h"
#include "tape/tape_line.h"

namespace cenke {

// What a calculation starts from besides a cleared engine: the selectors and the numerator
// (AC keeps them), and where its keys' results went.
struct CalculationStart {
    RoundingMode roundingMode = RoundingMode::HalfUp;
    DecimalSetting decimalSetting = DecimalSetting::Floating;
    std::string numerator = "1";
    DisplayMode mode = DisplayMode::Calculator;

    bool operator==(const CalculationStart&) const = default;
};

CalculationStart startOf(const CalcState& state, DisplayMode mode);
// As the tape record holds it: "5/4 F 1", then " 换算" for the unit converter's keys.
std::string encodeStart(const CalculationStart& start);
std::optional<CalculationStart> decodeStart(std::string_view text);
// A cleared calculator standing at `start`.
KeyRunner runnerAt(const CalculationStart& start);

// What a calculation's keys printed when they last ran: kept from a correction until the
// calculation's next key, so that correcting it again runs its keys only once, with the new
// number. Otherwise a correction runs the old keys again to compare with.
struct PrintedRun {
    std::vector<KeyedSpan> spans;
    std::vector<std::string> keyedValues;  // the value of each keyed number's line

    void add(const tape::TapeLine& line);
    std::size_t lineCount() const { return ends_.size(); }
    // The text of the `i`-th line, unmarked.
    std::string_view printed(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(texts_).substr(begin, ends_[i] - begin);
    }

  private:
    // Every line's text end to end, and where each ends: a line the calculation prints costs
    // no allocation of its own here.
    std::string texts_;
    std::vector<std::size_t> ends_;
};

// A calculation's keys, as rows of the key table: a key costs a pointer, not a text.
using KeySequence = std::vector<const KeyInfo*>;

// One calculation: from the start of a run, or from an AC, to the next AC.
struct Calculation {
    std::uint64_t id = 0;
    std::optional<CalculationStart> start;  // empty: its first line is not on the tape held
    KeySequence keys;                       // as last corrected
    std::size_t keysPrinted = 0;            // keys already written on a line of the tape
    bool startPrinted = false;
    std::optional<PrintedRun> lastRun;  // empty unless corrected since its last key
    std::size_t linesHeld = 0;          // its lines that the tape holds in memory
};

// The words of a record's field, split at spaces.
std::vector<std::string> splitKeys(std::string_view text);
// The calculator keys named by `texts` (a record's keys field split, or a paste's keys) added
// to `keys`; a text that names no key is left out, as pressing it would do nothing.
void appendKeys(KeySequence& keys, const std::vector<std::string>& texts);
// The keys' texts from the `from`-th on, separated by spaces, as a record's keys field.
std::string joinKeys(const KeySequence& keys, std::size_t from = 0);
// The same, written over `text` in the room it has.
void joinKeysInto(std::string& text, const KeySequence& keys, std::size_t from);

// Why `line` cannot be corrected by its look alone (a result, a recalled number, a record
// written before the keys were kept), or the empty text when it may be.
std::string refusalForLine(const tape::TapeLine& line);

inline constexpr std::string_view kUnknownCalculationNotice =
    "这笔计算的开头不在纸带上，缺少重算所需的按键，不能更正。";

// A calculation worked again with its `keyedNumber`-th keyed number typed by `numberKeys`.
struct Recalculation {
    KeySequence keys;       // the corrected keys
    KeyRunner runner;       // where they lead
    PrintedRun run;         // what they printed
    tape::LineBatch block;  // the header line, then the calculation's lines
    std::string notice;     // set (and nothing else) when it cannot be done
};

// `startRunner` stands where the calculation started. The block's lines are untimed; each
// whose text differs from the one the old keys print carries the changed mark.
Recalculation recalculate(const Calculation& calculation, const KeyRunner& startRunner,
                          int keyedNumber, const std::vector<std::string>& numberKeys);

}  // namespace cenke
