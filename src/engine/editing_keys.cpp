#include "engine.h"
#include "key_ops.h"
#include "number_text.h"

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
    if (last == "数字" || last == "退位" || last == "调M" || last == "调G") return true;
    if (last == "根号") return s.subAction == "数根";
    if (last == "分母") return s.subAction == "数分";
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
    if (last == "数字") {
        trim(s.entry);
    } else if (last == "运算" || last == "等于" || last == "百分") {
        accumulatorToEntry(s);
        s.pendingOp = 0;
    } else if (last == "根号" || last == "分母") {
        const char* onEntry = last == "根号" ? "数根" : "数分";
        if (s.subAction == onEntry) {
            trim(s.entry);
        } else {
            accumulatorToEntry(s);
            s.pendingOp = 0;
        }
        if (last == "分母") s.fractionBase.clear();
        s.subAction = "0";
    } else if (last == "退位") {
        trim(s.entry);
        if (s.entry.empty() && s.accumulator.empty()) {
            s.loadAccumulator = 1;
            s.lastAction = "启动";
            s.displayText = "0.";
            return;
        }
        if (s.entry.empty()) {
            s.entry = s.accumulator;
            s.lastAction = "运算";
            s.subAction = "0";
            s.displayText = s.entry;
            return;
        }
    } else if (last == "M加" || last == "M减") {
        accumulatorToEntry(s);
    } else if (last == "调M" || last == "调G") {
        trim(s.entry);
        s.subAction = "0";
    }
    s.lastAction = "退位";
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
