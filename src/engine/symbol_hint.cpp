#include "engine/engine.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace {

// The symbol label's texts, fixed, so that no key makes a new one: by PendingOp, the waiting
// operator and the operator of a constant calculation beside ＝; by numerator, the fraction.
constexpr std::string_view kWaitingSymbol[] = {"", " ＋", " －", " ×", " ÷"};
constexpr std::string_view kConstantSymbol[] = {" ＝", " ＋＝", " －＝", " ×＝", " ÷＝"};
constexpr std::string_view kNumeratorSymbol[] = {" 1/", " 2/", " 3/", " 4/", " 5/",
                                                 " 6/", " 7/", " 8/", " 9/"};

// Each text is " ", the key's own text, and its mark: the tables cannot drift from the keys.
constexpr bool symbolsSpellTheKeys() {
    for (int op = 1; op <= 4; ++op) {
        const std::string_view key = operatorKeyText(static_cast<PendingOp>(op));
        const std::string_view waiting = kWaitingSymbol[op];
        const std::string_view constant = kConstantSymbol[op];
        if (waiting.size() != key.size() + 1 || waiting[0] != ' ' || waiting.substr(1) != key)
            return false;
        if (constant.substr(0, waiting.size()) != waiting ||
            constant.substr(waiting.size()) != kConstantSymbol[0].substr(1))
            return false;
    }
    for (int n = 1; n <= 9; ++n) {
        const std::string_view text = kNumeratorSymbol[n - 1];
        if (text.size() != 3 || text[0] != ' ' || text[1] != '0' + n || text[2] != '/')
            return false;
    }
    return kWaitingSymbol[0].empty();
}
static_assert(symbolsSpellTheKeys());

// Beside ＝ the operator of a constant calculation (the same operator twice before it).
std::string_view equalsSymbol(const CalcState& s) {
    if (s.previousOperatorSymbol != s.operatorSymbol) return kConstantSymbol[0];
    return kConstantSymbol[static_cast<int>(pendingOpFor(s.operatorSymbol))];
}

std::string_view numeratorSymbol(const CalcState& s) {
    if (s.numerator.size() == 1 && s.numerator[0] >= '1' && s.numerator[0] <= '9')
        return kNumeratorSymbol[s.numerator[0] - '1'];
    // Not a numerator the keys make (a damaged record, say): shown as it stands.
    thread_local std::string other;
    other = " " + s.numerator + "/";
    return other;
}

// " G=…" and " M=…" after `text`, for the registers that hold a value; `always` names those
// written even when empty.
void appendTotals(std::string& text, const CalcState& s, bool grandTotalAlways, bool memoryAlways) {
    if (grandTotalAlways || !s.grandTotal.empty()) {
        text += " G=";
        text += s.grandTotal;
    }
    if (memoryAlways || !s.memory.empty()) {
        text += " M=";
        text += s.memory;
    }
}

void appendHeldTotals(std::string& text, const CalcState& s) {
    if (s.grandTotal.empty() && s.memory.empty()) {
        text += ' ';
        return;
    }
    appendTotals(text, s, false, false);
}

void addToGrandTotal(CalcState& s) {
    writeText(toNumber(s.grandTotal) + toNumber(s.accumulator), s.grandTotal);
}

// The mark a second press of the recall key leaves when it empties its register.
SymbolHint clearedMarkOf(LastAction recall) {
    return recall == LastAction::MemoryRecall ? SymbolHint::MemoryCleared
                                              : SymbolHint::GrandTotalCleared;
}

}  // namespace

std::string_view symbolText(CalcState& s) {
    if (s.symbolHint == SymbolHint::NumeratorShown) {
        s.symbolHint = SymbolHint::None;
        return numeratorSymbol(s);
    }
    switch (s.lastAction) {
        case LastAction::Start:
        case LastAction::Number:
            return {};
        case LastAction::Operator:
            return kWaitingSymbol[static_cast<int>(s.pendingOp)];
        case LastAction::Equals:
            return equalsSymbol(s);
        case LastAction::Percent:
            return " %";
        case LastAction::Root:
            return " √";
        case LastAction::Fraction:
            return numeratorSymbol(s);
        case LastAction::Backspace:
            return " →";
        case LastAction::MemoryAdd:
            return " M＋";
        case LastAction::MemorySubtract:
            return " M－";
        case LastAction::MemoryRecall:
            return s.symbolHint == SymbolHint::MemoryCleared ? std::string_view() : " MR";
        case LastAction::GrandTotalRecall:
            return s.symbolHint == SymbolHint::GrandTotalCleared ? std::string_view() : " GT";
    }
    return {};
}

std::string_view hintText(CalcState& s) {
    // Written over the text of the key before, in its room: an equals key makes no new text.
    thread_local std::string hint;
    hint.clear();
    const LastAction last = s.lastAction;
    if (last == LastAction::Equals || last == LastAction::Percent) {
        // A result already counted (percent, then ＝ or ％ ＝ sequences) is not added again.
        if (s.subAction == SubAction::Percent) {
            s.subAction = SubAction::None;
        } else {
            addToGrandTotal(s);
        }
        appendTotals(hint, s, true, false);
    } else if (last == LastAction::MemoryAdd || last == LastAction::MemorySubtract) {
        // Without a grand total the memory is named even when the key emptied it.
        appendTotals(hint, s, false, s.grandTotal.empty());
    } else if (last == LastAction::MemoryRecall || last == LastAction::GrandTotalRecall) {
        if (s.symbolHint == clearedMarkOf(last)) s.symbolHint = SymbolHint::None;
        appendHeldTotals(hint, s);
    }
    return hint;
}

std::string heldTotalsText(const CalcState& s) {
    std::string text;
    appendTotals(text, s, false, false);
    return text;
}

std::string numeratorCaption(const CalcState& s) {
    return s.numerator;
}

}  // namespace cenke
