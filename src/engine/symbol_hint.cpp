/*
 * Builds the two short texts that go with the display: the symbol of the last key, and the line
 * with grand total and memory. symbolText and hintText also change the state. hintText adds a
 * finished result to the grand total, so a second call for the same key could count it twice.
 * symbolText has to run first, because hintText removes the cleared marks that make symbolText
 * leave out MR or GT.
 */
#include "engine/engine.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace {

std::string equalsSymbol(const CalcState& s) {
    for (const char* op : {"＋", "－", "×", "÷"}) {
        // The operator stands before ＝ only when both symbols are the same: ＋ in each gives " ＋＝",
        // while ＋ and × give just " ＝".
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

// The mark a second press of the recall key leaves when it empties its register.
SymbolHint clearedMarkOf(LastAction recall) {
    return recall == LastAction::MemoryRecall ? SymbolHint::MemoryCleared
                                              : SymbolHint::GrandTotalCleared;
}

}  // namespace

std::string symbolText(CalcState& s) {
    if (s.symbolHint == SymbolHint::NumeratorShown) {
        // The numerator mark is used up here, so the next call goes by lastAction again.
        s.symbolHint = SymbolHint::None;
        return " " + s.numerator + "/";
    }
    switch (s.lastAction) {
        case LastAction::Start:
        case LastAction::Number:
            return {};
        case LastAction::Operator:
            if (s.pendingOp == PendingOp::None) return {};
            return " " + std::string(operatorKeyText(s.pendingOp));
        case LastAction::Equals:
            return equalsSymbol(s);
        case LastAction::Percent:
            return " %";
        case LastAction::Root:
            return " √";
        case LastAction::Fraction:
            return " " + s.numerator + "/";
        case LastAction::Backspace:
            return " →";
        case LastAction::MemoryAdd:
            return " M＋";
        case LastAction::MemorySubtract:
            return " M－";
        case LastAction::MemoryRecall:
            return s.symbolHint == SymbolHint::MemoryCleared ? std::string() : " MR";
        case LastAction::GrandTotalRecall:
            return s.symbolHint == SymbolHint::GrandTotalCleared ? std::string() : " GT";
    }
    return {};
}

std::string hintText(CalcState& s) {
    const LastAction last = s.lastAction;
    if (last == LastAction::Equals || last == LastAction::Percent) {
        // A result already counted (percent, then ＝ or ％ ＝ sequences) is not added again.
        if (s.subAction == SubAction::Percent) {
            // Clearing subAction makes the skip hold for one call only, so a later result is added
            // again.
            s.subAction = SubAction::None;
        } else {
            addToGrandTotal(s);
        }
        return totalAfterResult(s);
    }
    if (last == LastAction::MemoryAdd || last == LastAction::MemorySubtract) {
        // With an empty grand total this writes M= even for an empty memory, where totals would
        // give a single blank.
        return s.grandTotal.empty() ? " M=" + s.memory : totals(s);
    }
    if (last == LastAction::MemoryRecall || last == LastAction::GrandTotalRecall) {
        // Only the mark belonging to the recall key just pressed is removed; another hint stays.
        if (s.symbolHint == clearedMarkOf(last)) s.symbolHint = SymbolHint::None;
        return totals(s);
    }
    return "";
}

std::string numeratorCaption(const CalcState& s) {
    return s.numerator;
}

}  // namespace cenke
