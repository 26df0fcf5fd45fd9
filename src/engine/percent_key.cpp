#include "engine.h"
#include "key_ops.h"
#include "number_text.h"
#include "rounding.h"

namespace cenke::ops {

namespace {

void finish(CalcState& s) {
    s.lastAction = "百分";
    s.rawCaptured = 0;
    roundResult(s);
    s.displayText = s.accumulator;
}

// Back in the state after the "÷" key, the division having been refused.
void returnToDivision(CalcState& s) {
    adoptOperator(s, false);
    s.lastAction = "运算";
    s.displayText = s.accumulator;
}

// Returns false when a refused division ends the key early.
bool applyPercent(CalcState& s, MessageSink& messages) {
    s.operandFlag = (s.entry == "0" || (s.entry == "0." && s.pendingOp == 4)) ? 0 : 1;
    const double a = toNumber(s.accumulator);
    const double b = toNumber(s.entry);
    switch (s.pendingOp) {
        case 1:
            s.accumulator = toText(a + a * b / 100);
            break;
        case 2:
            s.accumulator = toText(a - a * b / 100);
            break;
        case 3:
            s.accumulator = toText(a * b / 100);
            break;
        case 4:
            if (isRefusedDivisor(b)) {
                reportDivideByZero(messages, DialogKind::Skinned);
            } else {
                s.accumulator = toText(a * 100 / b);
            }
            break;
        default:
            break;
    }
    if (s.operandFlag == 1) {
        adoptOperator(s, false);
    } else if (s.pendingOp == 4) {
        returnToDivision(s);
        return false;
    }
    return true;
}

void entryPercent(CalcState& s, MessageSink& messages, bool resetsSubAction) {
    if (s.accumulator.empty()) {
        s.displayText = s.entry;
        return;
    }
    if (!applyPercent(s, messages)) return;
    if (resetsSubAction) s.subAction = "0";
    finish(s);
}

// The keys a op ％: the percentage is taken of the running result itself.
void operatorPercent(CalcState& s, MessageSink& messages) {
    if (s.pendingOp == 1 || s.pendingOp == 2) {
        s.displayText = s.accumulator;
        return;
    }
    const std::string keptEntry = s.entry;
    s.entry = s.accumulator;
    const double a = toNumber(s.accumulator);
    if (s.pendingOp == 3) {
        s.accumulator = toText(a * a / 100);
    } else if (s.pendingOp == 4) {
        if (isRefusedDivisor(a)) {
            s.operandFlag = 0;
            reportDivideByZero(messages, DialogKind::Skinned);
        } else {
            s.accumulator = toText(100 / a);
            s.operandFlag = 1;
        }
    }
    if (s.operandFlag == 0 && s.pendingOp == 4) {
        s.entry = keptEntry;
        returnToDivision(s);
        return;
    }
    finish(s);
}

}  // namespace

void percentKey(CalcState& s, MessageSink& messages) {
    const std::string last = s.lastAction;
    const std::string& sub = s.subAction;
    if (last == "数字" || last == "调G") {
        entryPercent(s, messages, false);
    } else if ((last == "根号" && sub == "数根") || (last == "分母" && sub == "数分") ||
               (last == "调M" && sub == "数独")) {
        entryPercent(s, messages, true);
    } else if (last == "退位" && s.loadAccumulator == 0) {
        entryPercent(s, messages, false);
    } else if (last == "调M") {
        s.subAction = "0";
        finish(s);
    } else if (last == "百分") {
        if (applyPercent(s, messages)) finish(s);
    } else if (last == "运算") {
        operatorPercent(s, messages);
    } else if (last == "等于") {
        s.subAction = "百分";
        s.percentMark = "等";
        s.displayText = s.accumulator;
    }
}

}  // namespace cenke::ops
