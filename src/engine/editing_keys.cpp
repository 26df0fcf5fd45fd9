#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace {

// Removes the last character; a lone sign left behind becomes "0.", as if 0 had been keyed.
void trim(std::string& text) {
    if (!text.empty()) text.pop_back();
    if (text == "-") text = "0.";
}

// The running result, shortened by one character, becomes the number being edited.
void accumulatorToEntry(CalcState& s) {
    trim(s.accumulator);
    s.entry = s.accumulator;
    s.accumulator.clear();
    s.loadAccumulator = 1;
}

// Whether ＋/－ and → work on the keyed number (true) or on the running result (false).
bool targetsEntry(const CalcState& s) {
    const std::string& last = s.lastAction;
    if (last == action::kNumber || last == action::kBackspace || last == action::kMemoryRecall ||
        last == action::kGrandTotalRecall)
        return true;
    if (last == action::kRoot) return s.subAction == qualifier::kRootOfEntry;
    if (last == action::kFraction) return s.subAction == qualifier::kFractionOfEntry;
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
    const std::string last = s.lastAction;
    if (last == action::kNumber) {
        trim(s.entry);
    } else if (last == action::kOperator || last == action::kEquals || last == action::kPercent) {
        accumulatorToEntry(s);
        s.pendingOp = PendingOp::None;
    } else if (last == action::kRoot || last == action::kFraction) {
        const std::string_view onEntry =
            last == action::kRoot ? qualifier::kRootOfEntry : qualifier::kFractionOfEntry;
        if (s.subAction == onEntry) {
            trim(s.entry);
        } else {
            accumulatorToEntry(s);
            s.pendingOp = PendingOp::None;
        }
        if (last == action::kFraction) s.fractionBase.clear();
        s.subAction = qualifier::kNone;
    } else if (last == action::kBackspace) {
        trim(s.entry);
        if (s.entry.empty() && s.accumulator.empty()) {
            s.loadAccumulator = 1;
            s.lastAction = action::kStart;
            s.displayText = "0.";
            return;
        }
        if (s.entry.empty()) {
            s.entry = s.accumulator;
            s.lastAction = action::kOperator;
            s.subAction = qualifier::kNone;
            s.displayText = s.entry;
            return;
        }
    } else if (last == action::kMemoryAdd || last == action::kMemorySubtract) {
        accumulatorToEntry(s);
    } else if (last == action::kMemoryRecall || last == action::kGrandTotalRecall) {
        trim(s.entry);
        s.subAction = qualifier::kNone;
    }
    s.lastAction = action::kBackspace;
    s.displayText = s.entry;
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
