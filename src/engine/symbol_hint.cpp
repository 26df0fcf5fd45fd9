#include "engine.h"
#include "number_text.h"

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
    if (s.symbolHint == "分子") {
        s.symbolHint = "0";
        return " " + s.numerator + "/";
    }
    const std::string& last = s.lastAction;
    if (last == "运算") {
        static const char* const kPending[] = {" ＋", " －", " ×", " ÷"};
        return s.pendingOp >= 1 && s.pendingOp <= 4 ? kPending[s.pendingOp - 1] : "";
    }
    if (last == "等于") return equalsSymbol(s);
    if (last == "百分") return " %";
    if (last == "根号") return " √";
    if (last == "分母") return " " + s.numerator + "/";
    if (last == "退位") return " →";
    if (last == "M加") return " M＋";
    if (last == "M减") return " M－";
    if (last == "调M") return s.symbolHint == "调M" ? "" : " MR";
    if (last == "调G") return s.symbolHint == "调G" ? "" : " GT";
    return "";
}

std::string hintText(CalcState& s) {
    const std::string& last = s.lastAction;
    if (last == "等于" || last == "百分") {
        // A result already counted (percent, then ＝ or ％ ＝ sequences) is not added again.
        if (s.subAction == "百分") {
            s.subAction = "0";
        } else {
            addToGrandTotal(s);
        }
        return totalAfterResult(s);
    }
    if (last == "M加" || last == "M减") {
        return s.grandTotal.empty() ? " M=" + s.memory : totals(s);
    }
    if (last == "调M" || last == "调G") {
        if (s.symbolHint == last) s.symbolHint = "0";
        return totals(s);
    }
    return "";
}

std::string numeratorCaption(const CalcState& s) {
    return s.numerator;
}

}  // namespace cenke
