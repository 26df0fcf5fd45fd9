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
    bool loadAccumulator = true;       // the next combine copies the entry instead of calculating
    std::string operatorSymbol = "0";  // the current operation's key text, "0": none
    std::string previousOperatorSymbol = "0";        // operatorSymbol before its latest change
    std::string lastOperatorKey;                     // the latest operator key; empty after equals
    ConstantMark constantMark = ConstantMark::None;  // Armed: a constant calculation
    std::string constantOperand = "0";               // the constant that equals then uses
    LastAction lastAction = LastAction::Start;       // what the last key did
    SubAction subAction = SubAction::None;           // its qualifier
    bool operandFlag = false;         // false when the second operand counts as zero for the key
    std::string fractionBase;         // v of the fraction numerator ÷ v on show after 1/x
    std::string numerator = "1";      // the fraction key's numerator, "1".."9"
    std::string savedOperatorSymbol;  // the operation 1/x interrupted, restored after it
    SymbolHint symbolHint = SymbolHint::None;  // one-shot mark for the symbol label
    std::string grandTotal;  // GT: the sum of equals and percent results; empty: none
    std::string memory;      // M; empty: none
    MemoryMark memoryMark = MemoryMark::None;  // which memory key is running
    DecimalSetting decimalSetting = DecimalSetting::Floating;
    RoundingMode roundingMode = RoundingMode::HalfUp;
    bool rawCaptured = false;  // rawResult holds the latest result before rounding
    std::string rawResult;     // the latest result before rounding, re-rounded by the selectors
    int rawPointPos = 1;       // where the point stands in rawResult
    int rawLength = 1;         // rawResult's length
    std::string roundedText;   // the rounding step's working text
    StepKind percentMark = StepKind::None;  // equals and percent bookkeeping for EX
    StepKind stepMark = StepKind::None;     // kind of the last recorded step
    std::string stepResult = "0.";          // the result of the last recorded step
    std::string stepOperator = "0";         // its operator key, "＝" or "%"
    std::string priorStepResult;            // the step before it, which EX goes back to
    std::string priorStepOperator;
    ExStep exStep = ExStep::Idle;  // where EX stands in its undo/redo cycle
    std::string exSavedEntry;      // what EX saved to redo the step
    std::string exSavedAccumulator;
    std::string exSavedOperator;

    bool operator==(const CalcState&) const = default;
};

// Calls `visit(name, value)` for every field, in declaration order; `value` is a
// std::string or an int. Lets tools and tests show the state without a second field list:
// the marks and selectors as their texts, exStep and pendingOp as their numbers, flags as 0/1.
template <typename Visitor>
void forEachField(const CalcState& s, Visitor&& visit) {
    visit("displayText", s.displayText);
    visit("entry", s.entry);
    visit("accumulator", s.accumulator);
    visit("pendingOp", static_cast<int>(s.pendingOp));
    visit("loadAccumulator", static_cast<int>(s.loadAccumulator));
    visit("operatorSymbol", s.operatorSymbol);
    visit("previousOperatorSymbol", s.previousOperatorSymbol);
    visit("lastOperatorKey", s.lastOperatorKey);
    visit("constantMark", std::string(stateText(s.constantMark)));
    visit("constantOperand", s.constantOperand);
    visit("lastAction", std::string(stateText(s.lastAction)));
    visit("subAction", std::string(stateText(s.subAction)));
    visit("operandFlag", static_cast<int>(s.operandFlag));
    visit("fractionBase", s.fractionBase);
    visit("numerator", s.numerator);
    visit("savedOperatorSymbol", s.savedOperatorSymbol);
    visit("symbolHint", std::string(stateText(s.symbolHint)));
    visit("grandTotal", s.grandTotal);
    visit("memory", s.memory);
    visit("memoryMark", std::string(stateText(s.memoryMark)));
    visit("decimalSetting", std::string(stateText(s.decimalSetting)));
    visit("roundingMode", std::string(stateText(s.roundingMode)));
    visit("rawCaptured", static_cast<int>(s.rawCaptured));
    visit("rawResult", s.rawResult);
    visit("rawPointPos", s.rawPointPos);
    visit("rawLength", s.rawLength);
    visit("roundedText", s.roundedText);
    visit("percentMark", std::string(stateText(s.percentMark)));
    visit("stepMark", std::string(stateText(s.stepMark)));
    visit("stepResult", s.stepResult);
    visit("stepOperator", s.stepOperator);
    visit("priorStepResult", s.priorStepResult);
    visit("priorStepOperator", s.priorStepOperator);
    visit("exStep", static_cast<int>(s.exStep));
    visit("exSavedEntry", s.exSavedEntry);
    visit("exSavedAccumulator", s.exSavedAccumulator);
    visit("exSavedOperator", s.exSavedOperator);
}

}  // namespace cenke
