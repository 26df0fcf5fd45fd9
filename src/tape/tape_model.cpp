#include "tape/tape_model.h"

#include <ctime>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "engine/key_table.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::tape {

namespace {

template <typename E>
bool isOneOf(E value, std::initializer_list<std::type_identity_t<E>> values) {
    for (E v : values) {
        if (v == value) return true;
    }
    return false;
}

// States in which `entry` holds a number the user keyed (or recalled, or took a root or a
// fraction of) that the next calculating key takes as its operand.
bool holdsKeyedNumber(const StateBefore& s) {
    return isOneOf(s.lastAction, {LastAction::Number, LastAction::Backspace,
                                  LastAction::GrandTotalRecall, LastAction::MemoryRecall}) ||
           (s.lastAction == LastAction::Root && s.subAction == SubAction::RootOfEntry) ||
           (s.lastAction == LastAction::Fraction && s.subAction == SubAction::FractionOfEntry);
}

std::string settingOf(const CalcState& s) {
    if (s.decimalSetting == DecimalSetting::Floating) return {};
    return decimalCaption(s.decimalSetting) + " " + roundingCaption(s.roundingMode);
}

// A memory or grand-total value as a result shows under the same selectors ("45.3" at two
// decimals prints "45.30"): the engine's own rounding step, run on a state that holds only the
// selectors and the value, so the tape has no number format of its own. Nothing stays nothing.
std::string asResult(const CalcState& selectors, std::string_view value) {
    if (value.empty()) return {};
    CalcState s;
    s.roundingMode = selectors.roundingMode;
    s.decimalSetting = selectors.decimalSetting;
    s.accumulator = std::string(value);
    roundResult(s);
    return s.roundedText;
}

std::string fractionMarker(const CalcState& s) {
    return s.numerator + "/x";
}

class Printer {
  public:
    Printer(const KeyEvent& event, std::string_view time, LineBatch& out)
        : event_(event), time_(time), lines_(out) {}

    // A number that enters the calculation.
    void operand(std::string_view value, std::string_view marker) {
        printLineInto(add(value, {}, marker).printed, {}, value, marker);
    }
    // A result; `withSetting` adds the rounding in force when it is not F.
    void result(std::string_view value, std::string_view marker, bool withSetting = false) {
        TapeLine& line = add({}, value, marker);
        printLineInto(line.printed, withSetting ? settingOf(event_.after) : std::string(), value,
                      marker);
    }
    // A line whose number is `value` and whose result field is `result`.
    void both(std::string_view value, std::string_view result, std::string_view marker) {
        printLineInto(add(value, result, marker).printed, {}, value, marker);
    }
    // A selector's new caption, with the number it re-rounded (or none).
    void setting(std::string_view marker, const std::string& caption, std::string_view number) {
        const std::string text = std::string(marker) + " " + caption;
        TapeLine& line = add({}, number, marker);
        if (number.empty()) {
            line.printed = text;
        } else {
            printLineInto(line.printed, text, number, {});
        }
    }
    void messages() {
        if (messagesPrinted_) return;
        messagesPrinted_ = true;
        for (const std::string& text : event_.messages) result(text, "E");
    }
    void blank() { add({}, {}, {}); }

    // The key's error messages, if it had any and printed them nowhere else.
    void finish() { messages(); }

  private:
    // A new line with its fields but the printed text, which the caller writes.
    TapeLine& add(std::string_view value, std::string_view result, std::string_view marker) {
        // Filled where it stays, in room the batch keeps from the keys before.
        TapeLine& line = lines_.add();
        // A new line's texts are empty: only the fields that hold something are written.
        if (!time_.empty()) line.time = time_;
        line.key = event_.key.text;
        if (!marker.empty()) line.marker = marker;
        if (!value.empty()) line.value = value;
        if (!result.empty()) line.result = result;
        // Only the recall keys print recalled values.
        line.recalled = recallKey_ && isOneOf(marker, {"MRC", "MC", "GT", "GTC"});
        // The first number a key takes is the one keyed (or recalled) before it.
        if (!value.empty() && !sourceMarked_) {
            sourceMarked_ = true;
            if (event_.typedNumber) {
                line.keyedNumber = 1;
            } else if (isOneOf(event_.before.lastAction,
                               {LastAction::MemoryRecall, LastAction::GrandTotalRecall})) {
                line.recalled = true;
            }
        }
        return line;
    }

    const KeyEvent& event_;
    const bool recallKey_ =
        event_.key.family == KeyFamily::Memory || event_.key.family == KeyFamily::GrandTotal;
    std::string_view time_;
    bool messagesPrinted_ = false;
    bool sourceMarked_ = false;
    LineBatch& lines_;
};

void operatorLines(const KeyEvent& e, Printer& p) {
    const StateBefore& before = e.before;
    if (before.lastAction == LastAction::Start) return;
    if (before.lastAction == LastAction::Operator) {
        p.operand({}, e.key.text);  // only the waiting operator changed
        return;
    }
    p.operand(holdsKeyedNumber(before) ? e.after.entry : before.accumulator, e.key.text);
    p.messages();
}

void equalsLines(const KeyEvent& e, Printer& p) {
    const StateBefore& before = e.before;
    const CalcState& after = e.after;
    if (before.lastAction == LastAction::Start) return;
    if (before.lastAction == LastAction::Percent) {
        p.result(e.display, "✱", true);
        return;
    }
    if (before.lastAction == LastAction::Operator) {
        p.operand(before.accumulator, "＝");  // the operator applied to the result itself
    } else if (holdsKeyedNumber(before) ||
               (before.lastAction == LastAction::Fraction &&
                before.subAction == SubAction::RootOfEntry) ||
               (before.lastAction == LastAction::Equals && after.pendingOp != PendingOp::None)) {
        p.operand(after.entry, "＝");
    }
    p.messages();
    if (after.lastAction == LastAction::Equals) p.result(e.display, "✱", true);
}

void percentLines(const KeyEvent& e, Printer& p) {
    const StateBefore& before = e.before;
    const CalcState& after = e.after;
    const bool calculated = after.lastAction == LastAction::Percent;
    if (!calculated && e.messages.empty()) return;
    if (before.lastAction == LastAction::Operator) {
        p.operand(before.accumulator, "％");
    } else if (before.lastAction != LastAction::MemoryRecall ||
               before.subAction == SubAction::RecalledIntoEntry) {
        p.operand(after.entry, "％");
    }
    p.messages();
    if (calculated) p.result(e.display, "＝", true);
}

void rootLines(const KeyEvent& e, Printer& p) {
    const StateBefore& before = e.before;
    const CalcState& after = e.after;
    if (before.lastAction == LastAction::Start || after.lastAction != LastAction::Root) return;
    if (before.lastAction == LastAction::Root &&
        !isOneOf(before.subAction, {SubAction::RootOfEntry, SubAction::RootOfResult}))
        return;
    p.operand(after.subAction == SubAction::RootOfEntry ? before.entry : before.accumulator, "√");
    p.result(e.display, "＝");
}

void fractionLines(const KeyEvent& e, Printer& p) {
    const StateBefore& before = e.before;
    const CalcState& after = e.after;
    const bool taken = before.lastAction != LastAction::Fraction &&
                       after.lastAction == LastAction::Fraction && !after.fractionBase.empty();
    const bool undone =
        before.lastAction == LastAction::Fraction && after.lastAction != LastAction::Fraction;
    if (taken) p.operand(after.fractionBase, fractionMarker(after));
    if (undone) p.operand(before.displayText, fractionMarker(after));
    if (taken || undone) p.result(e.display, "＝");
}

void numeratorLines(const KeyEvent& e, Printer& p) {
    if (e.before.lastAction != LastAction::Fraction || e.display == e.before.displayText) return;
    p.operand(e.after.fractionBase, fractionMarker(e.after));
    p.result(e.display, "＝");
}

void memoryLines(const KeyEvent& e, Printer& p) {
    const StateBefore& before = e.before;
    const CalcState& after = e.after;
    if (before.lastAction == LastAction::Start) return;
    if (before.lastAction == LastAction::Operator && before.pendingOp != PendingOp::None) {
        p.operand(before.accumulator, "＝");
    } else if (holdsKeyedNumber(before) && !before.loadAccumulator &&
               before.pendingOp != PendingOp::None) {
        p.operand(after.entry, "＝");
    }
    p.messages();
    if (after.lastAction != LastAction::Operator)
        p.both(asResult(after, after.accumulator), asResult(after, after.memory), e.key.text);
}

void recallMemoryLines(const KeyEvent& e, Printer& p) {
    if (e.after.lastAction != LastAction::MemoryRecall) return;
    if (e.before.lastAction == LastAction::MemoryRecall) {
        p.both(asResult(e.after, e.before.memory), {}, "MC");
    } else {
        p.result(asResult(e.after, e.display), "MRC");
    }
}

void grandTotalLines(const KeyEvent& e, Printer& p) {
    if (e.after.lastAction != LastAction::GrandTotalRecall) return;
    if (e.before.lastAction == LastAction::GrandTotalRecall) {
        p.both(asResult(e.after, e.before.grandTotal), {}, "GTC");
    } else {
        p.result(asResult(e.after, e.display), "GT");
    }
}

void stepLines(const KeyEvent& e, Printer& p) {
    if (e.before.exStep != ExStep::Idle) {
        p.result(e.display, "EX+");
    } else if (isOneOf(e.before.lastAction, {LastAction::Number, LastAction::Operator,
                                             LastAction::Equals, LastAction::Percent})) {
        p.result(e.display, "EX-");
    }
}

void selectorLines(const KeyEvent& e, Printer& p, KeyFamily family) {
    const bool rounding = family == KeyFamily::Rounding;
    const std::string caption =
        rounding ? roundingCaption(e.after.roundingMode) : decimalCaption(e.after.decimalSetting);
    const bool reRounded =
        e.before.lastAction != LastAction::Start && e.display != e.before.displayText;
    p.setting(rounding ? "舍入" : "位数", caption, reRounded ? e.display : std::string_view());
}

void clearLines(const KeyEvent& e, Printer& p) {
    if (!e.changedState) return;  // nothing to clear: the tape already shows the clear
    p.operand({}, e.key.text);
    p.blank();
}

void printKey(const KeyEvent& e, Printer& p) {
    switch (e.key.family) {
        case KeyFamily::Number:
        case KeyFamily::Sign:
        case KeyFamily::Backspace:
            return;  // the number is printed when a key takes it
        case KeyFamily::Operator:
            return operatorLines(e, p);
        case KeyFamily::Equals:
            return equalsLines(e, p);
        case KeyFamily::Percent:
            return percentLines(e, p);
        case KeyFamily::Root:
            return rootLines(e, p);
        case KeyFamily::Fraction:
            return fractionLines(e, p);
        case KeyFamily::Numerator:
            return numeratorLines(e, p);
        case KeyFamily::MemoryAdd:
        case KeyFamily::MemorySubtract:
            return memoryLines(e, p);
        case KeyFamily::Memory:
            return recallMemoryLines(e, p);
        case KeyFamily::GrandTotal:
            return grandTotalLines(e, p);
        case KeyFamily::StepBack:
            return stepLines(e, p);
        case KeyFamily::Rounding:
        case KeyFamily::Decimals:
            return selectorLines(e, p, e.key.family);
        case KeyFamily::AllClear:
        case KeyFamily::ClearEntry:
            return clearLines(e, p);
    }
}

// The texts of the state before a key that the lines of a key family read (see printKey).
enum Registers : unsigned {
    kNoRegister = 0,
    kDisplayText = 1u << 0,
    kEntry = 1u << 1,
    kAccumulator = 1u << 2,
    kMemory = 1u << 3,
    kGrandTotal = 1u << 4,
    kEveryRegister = kDisplayText | kEntry | kAccumulator | kMemory | kGrandTotal,
};

unsigned registersReadBy(KeyFamily family) {
    switch (family) {
        case KeyFamily::Number:
        case KeyFamily::Sign:
        case KeyFamily::Backspace:
        case KeyFamily::StepBack:
        case KeyFamily::AllClear:
        case KeyFamily::ClearEntry:
            return kNoRegister;
        case KeyFamily::Operator:
        case KeyFamily::Equals:
        case KeyFamily::Percent:
        case KeyFamily::MemoryAdd:
        case KeyFamily::MemorySubtract:
            return kAccumulator;
        case KeyFamily::Root:
            return kEntry | kAccumulator;
        case KeyFamily::Fraction:
        case KeyFamily::Numerator:
        case KeyFamily::Rounding:
        case KeyFamily::Decimals:
            return kDisplayText;
        case KeyFamily::Memory:
            return kMemory;
        case KeyFamily::GrandTotal:
            return kGrandTotal;
    }
    return kEveryRegister;
}

void takeIf(bool read, std::string& field, const std::string& value) {
    if (read) {
        field = value;
    } else {
        field.clear();
    }
}

void captureInto(StateBefore& before, const CalcState& s, unsigned registers) {
    before.lastAction = s.lastAction;
    before.subAction = s.subAction;
    before.pendingOp = s.pendingOp;
    before.loadAccumulator = s.loadAccumulator;
    before.exStep = s.exStep;
    takeIf(registers & kDisplayText, before.displayText, s.displayText);
    takeIf(registers & kEntry, before.entry, s.entry);
    takeIf(registers & kAccumulator, before.accumulator, s.accumulator);
    takeIf(registers & kMemory, before.memory, s.memory);
    takeIf(registers & kGrandTotal, before.grandTotal, s.grandTotal);
}

}  // namespace

void StateBefore::capture(const CalcState& s) {
    captureInto(*this, s, kEveryRegister);
}

void StateBefore::capture(const CalcState& s, KeyFamily family) {
    captureInto(*this, s, registersReadBy(family));
}

std::size_t appendLinesForKey(const KeyEvent& event, std::string_view time, LineBatch& lines) {
    const std::size_t before = lines.size();
    Printer printer(event, time, lines);
    printKey(event, printer);
    printer.finish();
    return lines.size() - before;
}

bool mayPrintLines(KeyFamily family) {
    switch (family) {
        case KeyFamily::Number:
        case KeyFamily::Sign:
        case KeyFamily::Backspace:
            return false;  // as printKey: the number is printed when a key takes it
        case KeyFamily::Operator:
        case KeyFamily::Equals:
        case KeyFamily::Percent:
        case KeyFamily::Root:
        case KeyFamily::Fraction:
        case KeyFamily::Numerator:
        case KeyFamily::MemoryAdd:
        case KeyFamily::MemorySubtract:
        case KeyFamily::Memory:
        case KeyFamily::GrandTotal:
        case KeyFamily::StepBack:
        case KeyFamily::Rounding:
        case KeyFamily::Decimals:
        case KeyFamily::AllClear:
        case KeyFamily::ClearEntry:
            return true;
    }
    return true;
}

void stampLocalTime(std::string& stamp) {
    // The lines of a burst of keys share their second: its text is made once.
    thread_local std::time_t stampedAt = -1;
    thread_local std::string made;
    const std::time_t now = std::time(nullptr);
    if (now != stampedAt) {
        std::tm local{};
        localtime_r(&now, &local);
        char text[40];
        const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
        made.assign(text, n);
        if (made.size() >= 5) made.insert(made.size() - 2, ":");  // +0800 -> +08:00
        stampedAt = now;
    }
    stamp = made;
}

TapeModel::Clock fixedClock(std::string stamp) {
    return [stamp = std::move(stamp)](std::string& out) { out = stamp; };
}

TapeModel::TapeModel(Clock clock, std::size_t capacity)
    : clock_(std::move(clock)), lines_(capacity) {}

std::size_t TapeModel::feed(const KeyEvent& event) {
    LineBatch lines;
    appendLinesForKey(event, {}, lines);
    return printFrom(lines);
}

std::size_t TapeModel::printFrom(LineBatch& printed, const Listener& dropped) {
    if (printed.empty()) return 0;
    // Most keys print nothing: the clock is asked only when a line is printed, and writes the
    // stamp over the first line's, in its room; the others copy it from there (the line stays
    // where it is when the ring takes it).
    const std::string& stamp = printed.front().time;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        TapeLine& line = printed[i];
        if (i > 0) {
            line.time = stamp;
        } else if (clock_) {
            clock_(line.time);
        } else {
            line.time.clear();
        }
        if (listener_) listener_(line);
        if (dropped && lines_.size() == lines_.capacity()) dropped(lines_.front());
        lines_.push_back(printed.held(i));
    }
    const std::size_t count = printed.size();
    printed.clear();
    return count;
}

void TapeModel::restore(std::vector<TapeLine> lines) {
    std::vector<TapeLine> printed = lines_.take();
    lines.insert(lines.end(), std::make_move_iterator(printed.begin()),
                 std::make_move_iterator(printed.end()));
    lines_.assign(std::move(lines));
}

}  // namespace cenke::tape
