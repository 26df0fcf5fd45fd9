#pragma once

#include <string>

namespace cenke {

// The whole engine state. Numbers are kept as texts; the empty text means "no value".
// One instance lives for the program's run; tests make their own.
struct CalcState {
    std::string displayText = "0.";
    std::string entry;
    std::string accumulator;
    int pendingOp = 0;
    int loadAccumulator = 1;
    std::string operatorSymbol = "0";
    std::string previousOperatorSymbol = "0";
    std::string lastOperatorKey;
    std::string constantMark = "0";
    std::string constantOperand = "0";
    std::string lastAction = "启动";
    std::string subAction = "0";
    int operandFlag = 0;
    std::string fractionBase;
    std::string numerator = "1";
    std::string savedOperatorSymbol;
    std::string symbolHint = "0";
    std::string grandTotal;
    std::string memory;
    std::string memoryMark = "0";
    std::string decimalSetting = "1";
    std::string roundingMode = "1";
    int rawCaptured = 0;
    std::string rawResult;
    int rawPointPos = 1;
    int rawLength = 1;
    std::string roundedText;
    std::string percentMark = "空";
    std::string stepMark = "空";
    std::string stepResult = "0.";
    std::string stepOperator = "0";
    std::string priorStepResult;
    std::string priorStepOperator;
    int exStep = 0;
    std::string exSavedEntry;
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
    visit("pendingOp", s.pendingOp);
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
