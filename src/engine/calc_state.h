#pragma once

#include <string>
#include <string_view>

#include "engine/vocabulary.h"

namespace cenke {

// The operation waiting for its second operand. The numbers are what the state shows.
enum class PendingOp { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

// The operator key of an operation ("＋", "－", "×", "÷"), or "" for none; and back.
constexpr std::string_view operatorKeyText(PendingOp op) {
    constexpr std::string_view kKeys[] = {"", "＋", "－", "×", "÷"};
    return kKeys[static_cast<int>(op)];
}
constexpr PendingOp pendingOpFor(std::string_view key) {
    for (int op = 1; op <= 4; ++op) {
        if (operatorKeyText(static_cast<PendingOp>(op)) == key) return static_cast<PendingOp>(op);
    }
    return PendingOp::None;
}

// The whole engine state. Numbers are kept as texts; the empty text means "no value".
// One instance lives for the program's run; tests make their own.
struct CalcState {
    std::string displayText = "0.";  // what the last key showed
    std::string entry;        // the number being keyed, as typed ("0.", "-12.5"); empty: none
    std::string accumulator;  // the running result and first operand; empty: none
    PendingOp pendingOp = PendingOp::None;  // the operation waiting for its second operand
    int loadAccumulator = 1;  // 1: the next combine copies the entry instead of calculating
    std::string operatorSymbol = "0";          // the current operation's key text, "0": none
    std::string previousOperatorSymbol = "0";  // operatorSymbol before its latest change
    std::string lastOperatorKey;               // the latest operator key; empty after equals
    std::string constantMark{mark::kNone};     // mark::kConstantArmed: a constant calculation
    std::string constantOperand = "0";         // the constant that equals then uses
    std::string lastAction{action::kStart};    // what the last key did (action::)
    std::string subAction{qualifier::kNone};   // its qualifier (qualifier::)
    int operandFlag = 0;                  // 0 when the second operand counts as zero for the key
    std::string fractionBase;             // v of the fraction numerator ÷ v on show after 1/x
    std::string numerator = "1";          // the fraction key's numerator, "1".."9"
    std::string savedOperatorSymbol;      // the operation 1/x interrupted, restored after it
    std::string symbolHint{mark::kNone};  // one-shot mark for the symbol label (mark::)
    std::string grandTotal;               // GT: the sum of equals and percent results; empty: none
    std::string memory;                   // M; empty: none
    std::string memoryMark{mark::kNone};  // which memory key is running (mark::)
    std::string decimalSetting = "1";     // "1" F, "2".."8" 0-6 places, "9" Add2
    std::string roundingMode = "1";       // "1" 5/4, "2" UP, "3" CUT
    int rawCaptured = 0;                  // 1: rawResult holds the latest result before rounding
    std::string rawResult;    // the latest result before rounding, re-rounded by the selectors
    int rawPointPos = 1;      // where the point stands in rawResult
    int rawLength = 1;        // rawResult's length
    std::string roundedText;  // the rounding step's working text
    std::string percentMark{mark::kStepNone};  // equals and percent bookkeeping for EX
    std::string stepMark{mark::kStepNone};     // kind of the last recorded step (mark::kStep*)
    std::string stepResult = "0.";             // the result of the last recorded step
    std::string stepOperator = "0";            // its operator key, "＝" or "%"
    std::string priorStepResult;               // the step before it, which EX goes back to
    std::string priorStepOperator;
    int exStep = 0;            // where EX stands in its undo/redo cycle, 0 idle
    std::string exSavedEntry;  // what EX saved to redo the step
    std::string exSavedAccumulator;
    std::string exSavedOperator;

    bool operator==(const CalcState&) const = default;
};

// Calls `visit(name, value)` for every field, in declaration order; `value` is a
// std::string or an int. Lets tools and tests show the state without a second field list.
template <typename Visitor>
void forEachField(const CalcState& s, Visitor&& visit) {
    visit("displayText", s.displayText);
    visit("entry", s.entry);
    visit("accumulator", s.accumulator);
    visit("pendingOp", static_cast<int>(s.pendingOp));
    visit("loadAccumulator", s.loadAccumulator);
    visit("operatorSymbol", s.operatorSymbol);
    visit("previousOperatorSymbol", s.previousOperatorSymbol);
    visit("lastOperatorKey", s.lastOperatorKey);
    visit("constantMark", s.constantMark);
    visit("constantOperand", s.constantOperand);
    visit("lastAction", s.lastAction);
    visit("subAction", s.subAction);
    visit("operandFlag", s.operandFlag);
    visit("fractionBase", s.fractionBase);
    visit("numerator", s.numerator);
    visit("savedOperatorSymbol", s.savedOperatorSymbol);
    visit("symbolHint", s.symbolHint);
    visit("grandTotal", s.grandTotal);
    visit("memory", s.memory);
    visit("memoryMark", s.memoryMark);
    visit("decimalSetting", s.decimalSetting);
    visit("roundingMode", s.roundingMode);
    visit("rawCaptured", s.rawCaptured);
    visit("rawResult", s.rawResult);
    visit("rawPointPos", s.rawPointPos);
    visit("rawLength", s.rawLength);
    visit("roundedText", s.roundedText);
    visit("percentMark", s.percentMark);
    visit("stepMark", s.stepMark);
    visit("stepResult", s.stepResult);
    visit("stepOperator", s.stepOperator);
    visit("priorStepResult", s.priorStepResult);
    visit("priorStepOperator", s.priorStepOperator);
    visit("exStep", s.exStep);
    visit("exSavedEntry", s.exSavedEntry);
    visit("exSavedAccumulator", s.exSavedAccumulator);
    visit("exSavedOperator", s.exSavedOperator);
}

}  // namespace cenke
