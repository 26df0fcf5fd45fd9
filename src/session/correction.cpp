/*
 * Replays a calculation's keys with one number swapped, and turns the outcome into a block of tape
 * lines. recalculate is the centre: it finds the old number's keys from the spans of the previous
 * run, splices in the new ones, runs the result on a copy of the starting runner and compares the
 * printed lines by position. The other functions feed it: decodeStart and runnerAt rebuild the
 * starting state from a record's text, appendKeys and joinKeys convert between key texts and table
 * rows, and refusalForLine rules lines out beforehand.
 */
#include "session/correction.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/rounding.h"

namespace cenke {

namespace {

constexpr std::string_view kConverterWord = "换算";

// Swallows the message only: KeyRunner::press stores an error's text for the tape before passing
// the message on, so the printed block loses nothing.
class QuietMessages final : public MessageSink {
  public:
    void showMessage(const EngineMessage&) override {}
};

struct Run {
    KeyRunner runner;
    tape::LineBatch lines;
};

Run runKeys(const KeyRunner& start, const KeySequence& keys) {
    // `start` is copied, so the caller's runner stays reusable. beginCalculation must come before
    // the first press, because the spans are indexes into `keys` only when counting starts at
    // zero.
    Run run{start, {}};
    run.runner.beginCalculation();
    QuietMessages quiet;  // a refused division shows as its "E" line in the block
    for (const KeyInfo* key : keys) run.runner.press(*key, quiet, run.lines);
    return run;
}

PrintedRun printedRun(const Run& run) {
    PrintedRun printed;
    for (const tape::TapeLine& line : run.lines) printed.add(line);
    printed.spans = run.runner.keyedSpans();
    return printed;
}

}  // namespace

void PrintedRun::add(const tape::TapeLine& line) {
    texts_ += line.printed;
    ends_.push_back(texts_.size());
    if (line.keyedNumber > 0) keyedValues.push_back(line.value);
}

CalculationStart startOf(const CalcState& state, DisplayMode mode) {
    return {state.roundingMode, state.decimalSetting, state.numerator, mode};
}

std::string encodeStart(const CalculationStart& start) {
    std::string text = roundingCaption(start.roundingMode) + " " +
                       decimalCaption(start.decimalSetting) + " " + start.numerator;
    if (start.mode == DisplayMode::Converter) {
        text += ' ';
        text += kConverterWord;
    }
    return text;
}

std::optional<CalculationStart> decodeStart(std::string_view text) {
    const std::vector<std::string> words = splitKeys(text);
    // A fourth word is accepted only if it is the converter word; "5/4 F 1 x" is refused as a
    // whole, not read as its first three words.
    if (words.size() != 3 && !(words.size() == 4 && words[3] == kConverterWord)) return {};
    CalculationStart start;
    const auto rounding = roundingModeForCaption(words[0]);
    const auto decimals = decimalSettingForCaption(words[1]);
    if (!rounding || !decimals) return {};
    start.roundingMode = *rounding;
    start.decimalSetting = *decimals;
    start.numerator = words[2];
    start.mode = words.size() == 4 ? DisplayMode::Converter : DisplayMode::Calculator;
    const bool numeratorKnown =
        start.numerator.size() == 1 && start.numerator[0] >= '1' && start.numerator[0] <= '9';
    if (!numeratorKnown) return {};
    return start;
}

KeyRunner runnerAt(const CalculationStart& start) {
    KeyRunner runner;
    // The reset comes first so that it cannot overwrite the selectors and numerator set below;
    // numeratorCaption reads the state, so it has to follow them.
    runner.labels.display = resetEngine(runner.state);
    runner.state.roundingMode = start.roundingMode;
    runner.state.decimalSetting = start.decimalSetting;
    runner.state.numerator = start.numerator;
    runner.mode = start.mode;
    runner.labels.roundingCaption = roundingCaption(start.roundingMode);
    runner.labels.decimalCaption = decimalCaption(start.decimalSetting);
    runner.labels.numeratorCaption = numeratorCaption(runner.state);
    return runner;
}

std::vector<std::string> splitKeys(std::string_view text) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start < text.size()) {
        // At the last word find returns npos, which min cuts to the text's size; `start` then
        // passes the end and the loop stops. Repeated spaces give no empty words.
        const std::size_t space = std::min(text.find(' ', start), text.size());
        if (space > start) keys.emplace_back(text.substr(start, space - start));
        start = space + 1;
    }
    return keys;
}

void appendKeys(KeySequence& keys, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (const KeyInfo* key = findKey(text)) keys.push_back(key);
    }
}

void joinKeysInto(std::string& text, const KeySequence& keys, std::size_t from) {
    text.clear();
    for (std::size_t i = from; i < keys.size(); ++i) {
        if (i > from) text += ' ';
        text += keys[i]->text;
    }
}

std::string joinKeys(const KeySequence& keys, std::size_t from) {
    std::string text;
    joinKeysInto(text, keys, from);
    return text;
}

std::string refusalForLine(const tape::TapeLine& line) {
    const bool holdsNumber = !line.value.empty() || !line.result.empty();
    // Checked first, so a number typed within a known calculation is accepted before any refusal
    // is considered; id 0 counts as no calculation.
    if (line.keyedNumber > 0 && line.calculation != 0) return {};
    if (line.legacy && holdsNumber)
        return "这一行来自旧格式的纸带记录，缺少重算所需的按键，不能更正。";
    if (line.recalled) return "调出的数（MRC、GT）不能更正，只能更正键入的数。";
    if (holdsNumber && line.marker != tape::kCorrectionMarker)
        return "结果不能更正，只能更正键入的数。";
    return "这一行没有可更正的数。";
}

Recalculation recalculate(const Calculation& calculation, const KeyRunner& startRunner,
                          int keyedNumber, const std::vector<std::string>& numberKeys) {
    Recalculation out;
    const PrintedRun old = calculation.lastRun ? *calculation.lastRun
                                               : printedRun(runKeys(startRunner, calculation.keys));
    const auto k = static_cast<std::size_t>(keyedNumber);
    // Number 0 would make k - 1 wrap around, and spans and values are indexed separately below, so
    // both sizes are checked.
    if (keyedNumber < 1 || k > old.spans.size() || k > old.keyedValues.size()) {
        out.notice = "这个数已不在这笔计算中，不能更正。";
        return out;
    }
    const KeyedSpan span = old.spans[k - 1];
    KeySequence typed;
    appendKeys(typed, numberKeys);
    // Keys 1 2 + 3 = give number 2 the span first 3, count 1; typing 4 5 for it yields 1 2 + 4 5
    // =. The span fits only if lastRun came from these same keys.
    const auto first = calculation.keys.begin() + static_cast<std::ptrdiff_t>(span.first);
    out.keys.assign(calculation.keys.begin(), first);
    out.keys.insert(out.keys.end(), typed.begin(), typed.end());
    out.keys.insert(out.keys.end(), first + static_cast<std::ptrdiff_t>(span.count),
                    calculation.keys.end());

    Run now = runKeys(startRunner, out.keys);
    // Taken before the loop below marks and moves the lines, so the next correction compares
    // against unmarked text.
    out.run = printedRun(now);
    tape::TapeLine header;
    header.key = std::string(tape::kCorrectionMarker);
    header.marker = std::string(tape::kCorrectionMarker);
    header.result = old.keyedValues[k - 1];
    // If the new run takes fewer than k typed numbers, there is no value to show, and the typed
    // keys stand in, such as "4 5".
    header.value = k <= out.run.keyedValues.size() ? out.run.keyedValues[k - 1] : joinKeys(typed);
    header.printed =
        std::string(tape::kCorrectionMarker) + " " + header.result + " → " + header.value;
    header.calculation = calculation.id;
    if (calculation.start) header.start = encodeStart(*calculation.start);
    header.keys = joinKeys(out.keys);
    out.block.add() = std::move(header);
    for (std::size_t i = 0; i < now.lines.size(); ++i) {
        tape::TapeLine& line = now.lines[i];
        line.calculation = calculation.id;
        // The count is tested first because printed(i) would index past the old lines. An inserted
        // line shifts the later ones, which are then compared with different neighbours.
        if (i >= old.lineCount() || old.printed(i) != line.printed)
            line.printed = tape::withChangedMark(line.printed);
        out.block.add() = std::move(line);
    }
    out.runner = std::move(now.runner);
    return out;
}

}  // namespace cenke
