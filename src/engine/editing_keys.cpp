#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace {

// Removes the last character. A lone sign left behind is removed too, so that the next digit
// starts a fresh number; returns true then, for the key to show "0." rather than nothing.
bool trim(std::string& text) {
    if (!text.empty()) text.pop_back();
    if (text != "-") return false;
    text.clear();
    return true;
}

// The running result, shortened by one character, becomes the number being edited.
bool accumulatorToEntry(CalcState& s) {
    const bool signOnly = trim(s.accumulator);
    s.entry = s.accumulator;
    s.accumulator.clear();
    s.loadAccumulator = true;
    return signOnly;
}

// Whether ＋/－ and → work on the keyed number (true) or on the running result (false).
bool targetsEntry(const CalcState& s) {
    const LastAction last = s.lastAction;
    if (last == LastAction::Number || last == LastAction::Backspace ||
        last == LastAction::MemoryRecall || last == LastAction::GrandTotalRecall)
        return true;
    if (last == LastAction::Root) return s.subAction == SubAction::RootOfEntry;
    if (last == LastAction::Fraction) return s.subAction == SubAction::FractionOfEntry;
    return false;
}

}  // namespace

namespace ops {

void backspace(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    // Only keyed digits can be shortened: an exponent form, "inf", "nan" or the author credit
    // would turn into a text that is no number (or another one), so backspace clears it as CE
    // does.
    const std::string& target = targetsEntry(s) ? s.entry : s.accumulator;
    if (!isEditable(target)) {
        clearEntry(s);
        return;
    }
    const LastAction last = s.lastAction;
    bool signOnly = false;
    if (last == LastAction::Number) {
        signOnly = trim(s.entry);
    } else if (last == LastAction::Operator || last == LastAction::Equals ||
               last == LastAction::Percent) {
        signOnly = accumulatorToEntry(s);
        s.pendingOp = PendingOp::None;
    } else if (last == LastAction::Root || last == LastAction::Fraction) {
        const SubAction onEntry =
            last == LastAction::Root ? SubAction::RootOfEntry : SubAction::FractionOfEntry;
        if (s.subAction == onEntry) {
            signOnly = trim(s.entry);
        } else {
            signOnly = accumulatorToEntry(s);
            s.pendingOp = PendingOp::None;
        }
        if (last == LastAction::Fraction) s.fractionBase.clear();
        s.subAction = SubAction::None;
    } else if (last == LastAction::Backspace) {
        signOnly = trim(s.entry);
        if (!signOnly && s.entry.empty() && s.accumulator.empty()) {
            s.loadAccumulator = true;
            s.lastAction = LastAction::Start;
            s.displayText = "0.";
            return;
        }
        if (!signOnly && s.entry.empty()) {
            s.entry = s.accumulator;
            s.lastAction = LastAction::Operator;
            s.subAction = SubAction::None;
            s.displayText = s.entry;
            return;
        }
    } else if (last == LastAction::MemoryAdd || last == LastAction::MemorySubtract) {
        signOnly = accumulatorToEntry(s);
    } else if (last == LastAction::MemoryRecall || last == LastAction::GrandTotalRecall) {
        signOnly = trim(s.entry);
        s.subAction = SubAction::None;
    }
    s.lastAction = LastAction::Backspace;
    s.displayText = signOnly ? "0." : s.entry;
}

void changeSign(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    std::string& target = targetsEntry(s) ? s.entry : s.accumulator;
    const double v = toNumber(target);
    if (isPositive(v)) {
        target.insert(0, "-");
    } else if (isNegative(v)) {
        target.erase(0, 1);
    } else {
        return;
    }
    s.displayText = target;
}

}  // namespace ops

std::string clearEntry(CalcState& s) {
    CalcState fresh;
    fresh.memory = s.memory;
    fresh.grandTotal = s.grandTotal;
    fresh.numerator = s.numerator;
    fresh.decimalSetting = s.decimalSetting;
    fresh.roundingMode = s.roundingMode;
    // The fields CE does not reset keep their values too.
    fresh.savedOperatorSymbol = s.savedOperatorSymbol;
    fresh.exSavedEntry = s.exSavedEntry;
    fresh.exSavedAccumulator = s.exSavedAccumulator;
    fresh.exSavedOperator = s.exSavedOperator;
    s = fresh;
    return s.displayText;
}

std::string allClear(CalcState& s) {
    clearEntry(s);
    s.memory.clear();
    s.grandTotal.clear();
    return s.displayText;
}

std::string resetEngine(CalcState& s) {
    s = CalcState{};
    return s.displayText;
}

}  // namespace cenke
