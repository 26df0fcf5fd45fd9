#include "tape/tape_model.h"

#include <ctime>
#include <initializer_list>
#include <utility>

#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::tape {

namespace {

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) {
        if (t == text) return true;
    }
    return false;
}

// States in which `entry` holds a number the user keyed (or recalled, or took a root or a
// fraction of) that the next calculating key takes as its operand.
bool holdsKeyedNumber(const CalcState& s) {
    return isOneOf(s.lastAction, {action::kNumber, action::kBackspace, action::kGrandTotalRecall,
                                  action::kMemoryRecall}) ||
           (s.lastAction == action::kRoot && s.subAction == qualifier::kRootOfEntry) ||
           (s.lastAction == action::kFraction && s.subAction == qualifier::kFractionOfEntry);
}

std::string settingOf(const CalcState& s) {
    if (s.decimalSetting == "1") return {};
    return decimalCaption(s.decimalSetting) + " " + roundingCaption(s.roundingMode);
}

std::string fractionMarker(const CalcState& s) {
    return s.numerator + "/x";
}

class Printer {
  public:
    Printer(const KeyEvent& event, std::string_view time) : event_(event), time_(time) {}

    // A number that enters the calculation.
    void operand(std::string_view value, std::string_view marker) {
        add(value, {}, marker, {}, value);
    }
    // A result; `withSetting` adds the rounding in force when it is not F.
    void result(std::string_view value, std::string_view marker, bool withSetting = false) {
        add({}, value, marker, withSetting ? settingOf(event_.after) : std::string(), value);
    }
    // A line whose number is `value` and whose result field is `result`.
    void both(std::string_view value, std::string_view result, std::string_view marker) {
        add(value, result, marker, {}, value);
    }
    void messages() {
        if (messagesPrinted_) return;
        messagesPrinted_ = true;
        for (const EngineMessage& m : event_.messages) add({}, m.text, "E", {}, m.text);
    }
    void blank() { add({}, {}, {}, {}, {}); }

    std::vector<TapeLine> take() {
        messages();
        return std::move(lines_);
    }

  private:
    void add(std::string_view value, std::string_view result, std::string_view marker,
             const std::string& setting, std::string_view number) {
        TapeLine line;
        line.time = std::string(time_);
        line.key = std::string(event_.key);
        line.marker = std::string(marker);
        line.value = std::string(value);
        line.result = std::string(result);
        line.printed = printLine(setting, number, marker);
        lines_.push_back(std::move(line));
    }

    const KeyEvent& event_;
    std::string_view time_;
    bool messagesPrinted_ = false;
    std::vector<TapeLine> lines_;
};

void operatorLines(const KeyEvent& e, Printer& p) {
    const CalcState& before = e.before;
    if (before.lastAction == action::kStart) return;
    if (before.lastAction == action::kOperator) {
        p.operand({}, e.key);  // only the waiting operator changed
        return;
    }
    p.operand(holdsKeyedNumber(before) ? e.after.entry : before.accumulator, e.key);
    p.messages();
}

void equalsLines(const KeyEvent& e, Printer& p) {
    const CalcState& before = e.before;
    const CalcState& after = e.after;
    if (before.lastAction == action::kStart) return;
    if (before.lastAction == action::kPercent) {
        p.result(e.display, "✱", true);
        return;
    }
    if (before.lastAction == action::kOperator) {
        p.operand(before.accumulator, "＝");  // the operator applied to the result itself
    } else if (holdsKeyedNumber(before) ||
               (before.lastAction == action::kFraction &&
                before.subAction == qualifier::kRootOfEntry) ||
               (before.lastAction == action::kEquals && after.pendingOp != PendingOp::None)) {
        p.operand(after.entry, "＝");
    }
    p.messages();
    if (after.lastAction == action::kEquals) p.result(e.display, "✱", true);
}

void percentLines(const KeyEvent& e, Printer& p) {
    const CalcState& before = e.before;
    const CalcState& after = e.after;
    const bool calculated = after.lastAction == action::kPercent;
    if (!calculated && e.messages.empty()) return;
    if (before.lastAction == action::kOperator) {
        p.operand(before.accumulator, "％");
    } else if (before.lastAction != action::kMemoryRecall ||
               before.subAction == qualifier::kRecalledIntoEntry) {
        p.operand(after.entry, "％");
    }
    p.messages();
    if (calculated) p.result(e.display, "＝", true);
}

void rootLines(const KeyEvent& e, Printer& p) {
    const CalcState& before = e.before;
    const CalcState& after = e.after;
    if (before.lastAction == action::kStart || after.lastAction != action::kRoot) return;
    if (before.lastAction == action::kRoot &&
        !isOneOf(before.subAction, {qualifier::kRootOfEntry, qualifier::kRootOfResult}))
        return;
    p.operand(after.subAction == qualifier::kRootOfEntry ? before.entry : before.accumulator, "√");
    p.result(e.display, "＝");
}

void fractionLines(const KeyEvent& e, Printer& p) {
    const CalcState& before = e.before;
    const CalcState& after = e.after;
    const bool taken = before.lastAction != action::kFraction &&
                       after.lastAction == action::kFraction && !after.fractionBase.empty();
    const bool undone =
        before.lastAction == action::kFraction && after.lastAction != action::kFraction;
    if (taken) p.operand(after.fractionBase, fractionMarker(after));
    if (undone) p.operand(before.displayText, fractionMarker(after));
    if (taken || undone) p.result(e.display, "＝");
}

void numeratorLines(const KeyEvent& e, Printer& p) {
    if (e.before.lastAction != action::kFraction || e.display == e.before.displayText) return;
    p.operand(e.after.fractionBase, fractionMarker(e.after));
    p.result(e.display, "＝");
}

void memoryLines(const KeyEvent& e, Printer& p) {
    const CalcState& before = e.before;
    const CalcState& after = e.after;
    if (before.lastAction == action::kStart) return;
    if (before.lastAction == action::kOperator && before.pendingOp != PendingOp::None) {
        p.operand(before.accumulator, "＝");
    } else if (holdsKeyedNumber(before) && before.loadAccumulator == 0 &&
               before.pendingOp != PendingOp::None) {
        p.operand(after.entry, "＝");
    }
    p.messages();
    if (after.lastAction != action::kOperator) p.both(after.accumulator, after.memory, e.key);
}

void recallMemoryLines(const KeyEvent& e, Printer& p) {
    if (e.after.lastAction != action::kMemoryRecall) return;
    if (e.before.lastAction == action::kMemoryRecall) {
        p.both(e.before.memory, {}, "MC");
    } else {
        p.result(e.display, "MRC");
    }
}

void grandTotalLines(const KeyEvent& e, Printer& p) {
    if (e.after.lastAction != action::kGrandTotalRecall) return;
    if (e.before.lastAction == action::kGrandTotalRecall) {
        p.both(e.before.grandTotal, {}, "GTC");
    } else {
        p.result(e.display, "GT");
    }
}

void stepLines(const KeyEvent& e, Printer& p) {
    if (e.before.exStep != 0) {
        p.result(e.display, "EX+");
    } else if (isOneOf(e.before.lastAction,
                       {action::kNumber, action::kOperator, action::kEquals, action::kPercent})) {
        p.result(e.display, "EX-");
    }
}

void selectorLines(const KeyEvent& e, Printer& p) {
    if (e.before.lastAction == action::kStart || e.display == e.before.displayText) return;
    p.result(e.display, "＝", true);
}

void clearLines(const KeyEvent& e, Printer& p) {
    p.operand({}, e.key);
    p.blank();
}

struct KeyLines {
    std::string_view key;
    void (*print)(const KeyEvent&, Printer&);
};

constexpr KeyLines kKeyLines[] = {
    {"＋", operatorLines},   {"－", operatorLines},  {"×", operatorLines},
    {"÷", operatorLines},    {"＝", equalsLines},    {"％", percentLines},
    {"√", rootLines},        {"1/x", fractionLines}, {"x/x", numeratorLines},
    {"M＋", memoryLines},    {"M－", memoryLines},   {"MRC", recallMemoryLines},
    {"GT", grandTotalLines}, {"EX", stepLines},      {"5/4", selectorLines},
    {"...", selectorLines},  {"AC", clearLines},     {"CE", clearLines},
};

}  // namespace

std::vector<TapeLine> linesForKey(const KeyEvent& event, std::string_view time) {
    Printer printer(event, time);
    for (const KeyLines& k : kKeyLines) {
        if (k.key == event.key) {
            k.print(event, printer);
            break;
        }
    }
    return printer.take();
}

std::string localTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string stamp(text, n);
    if (stamp.size() >= 5) stamp.insert(stamp.size() - 2, ":");  // +0800 -> +08:00
    return stamp;
}

TapeModel::TapeModel(Clock clock, std::size_t capacity)
    : clock_(std::move(clock)), capacity_(capacity == 0 ? 1 : capacity) {}

std::size_t TapeModel::feed(const KeyEvent& event) {
    std::vector<TapeLine> printed = linesForKey(event, {});
    // Most keys print nothing: ask the clock only when a line is printed.
    const std::string time = printed.empty() || !clock_ ? std::string() : clock_();
    for (TapeLine& line : printed) {
        line.time = time;
        if (listener_) listener_(line);
        keep(std::move(line));
    }
    return printed.size();
}

void TapeModel::restore(std::vector<TapeLine> lines) {
    std::deque<TapeLine> merged(std::make_move_iterator(lines.begin()),
                                std::make_move_iterator(lines.end()));
    for (TapeLine& line : lines_) merged.push_back(std::move(line));
    while (merged.size() > capacity_) merged.pop_front();
    lines_ = std::move(merged);
}

void TapeModel::keep(TapeLine line) {
    lines_.push_back(std::move(line));
    if (lines_.size() > capacity_) lines_.pop_front();
}

}  // namespace cenke::tape
