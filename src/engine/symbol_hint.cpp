#include "engine/engine.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace {

std::string equalsSymbol(const CalcState& s) {
    for (const char* op : {"＋", "－", "×", "÷"}) {
        if (s.operatorSymbol == op && s.previousOperatorSymbol == op) {
            return std::string(" ") + op + "＝";
        }
    }
    return " ＝";
}

std::string totals(const CalcState& s) {
    if (s.grandTotal.empty() && s.memory.empty()) return " ";
    if (s.memory.empty()) return " G=" + s.grandTotal;
    if (s.grandTotal.empty()) return " M=" + s.memory;
    return " G=" + s.grandTotal + " M=" + s.memory;
}

void addToGrandTotal(CalcState& s) {
    s.grandTotal = toText(toNumber(s.grandTotal) + toNumber(s.accumulator));
}

std::string totalAfterResult(const CalcState& s) {
    std::string text = " G=" + s.grandTotal;
    if (!s.memory.empty()) text += " M=" + s.memory;
    return text;
}

}  // namespace

std::string symbolText(CalcState& s) {
    if (s.symbolHint == mark::kNumeratorShown) {
        s.symbolHint = mark::kNone;
        return " " + s.numerator + "/";
    }
    const std::string& last = s.lastAction;
    if (last == action::kOperator) {
        if (s.pendingOp == PendingOp::None) return "";
        return " " + std::string(operatorKeyText(s.pendingOp));
    }
    if (last == action::kEquals) return equalsSymbol(s);
    if (last == action::kPercent) return " %";
    if (last == action::kRoot) return " √";
    if (last == action::kFraction) return " " + s.numerator + "/";
    if (last == action::kBackspace) return " →";
    if (last == action::kMemoryAdd) return " M＋";
    if (last == action::kMemorySubtract) return " M－";
    if (last == mark::kMemoryCleared) return s.symbolHint == mark::kMemoryCleared ? "" : " MR";
    if (last == mark::kGrandTotalCleared)
        return s.symbolHint == mark::kGrandTotalCleared ? "" : " GT";
    return "";
}

std::string hintText(CalcState& s) {
    const std::string& last = s.lastAction;
    if (last == action::kEquals || last == action::kPercent) {
        // A result already counted (percent, then ＝ or ％ ＝ sequences) is not added again.
        if (s.subAction == qualifier::kPercent) {
            s.subAction = qualifier::kNone;
        } else {
            addToGrandTotal(s);
        }
        return totalAfterResult(s);
    }
    if (last == action::kMemoryAdd || last == action::kMemorySubtract) {
        return s.grandTotal.empty() ? " M=" + s.memory : totals(s);
    }
    if (last == action::kMemoryRecall || last == action::kGrandTotalRecall) {
        if (s.symbolHint == last) s.symbolHint = mark::kNone;
        return totals(s);
    }
    return "";
}

std::string numeratorCaption(const CalcState& s) {
    return s.numerator;
}

}  // namespace cenke
