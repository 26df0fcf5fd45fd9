#include "engine.h"
#include "key_ops.h"
#include "number_text.h"

namespace cenke::ops {

namespace {

void mark(CalcState& s) {
    s.lastAction = s.memoryMark == "加" ? "M加" : "M减";
    s.memoryMark = "0";
}

// Back in the state after the "÷" key; the memory stays as it was.
void refuseDivision(CalcState& s) {
    adoptOperator(s, false);
    s.lastAction = "运算";
    s.memoryMark = "0";
}

// Completes the waiting operation with the keyed operand, as equals does.
// Returns true when the division was refused.
bool complete(CalcState& s, bool withAdd2, MessageSink& messages) {
    s.operandFlag = (s.entry == "0." || (s.entry == "0" && s.pendingOp == 4)) ? 0 : 1;
    if (withAdd2) scaleAdd2(s, s.entry);
    combine(s, messages);
    if (s.operandFlag == 1) {
        adoptOperator(s, false);
        mark(s);
    } else if (s.pendingOp == 4) {
        refuseDivision(s);
        return true;
    }
    return false;
}

// The keys a op M＋: the operation is applied to the running result itself.
void applyOperatorToAccumulator(CalcState& s, MessageSink& messages) {
    applyOperatorToItself(s, messages);
    if (s.operandFlag == 0 && s.pendingOp == 4) {
        refuseDivision(s);
        return;
    }
    if (s.operandFlag == 1) adoptOperator(s, false);
    mark(s);
}

void settleForMemory(CalcState& s, MessageSink& messages) {
    s.stepMark = "空";
    s.rawCaptured = 0;
    const std::string last = s.lastAction;
    const std::string& sub = s.subAction;
    if (last == "数字" || last == "退位" || last == "调G") {
        complete(s, true, messages);
    } else if (last == "调M") {
        if (!complete(s, true, messages)) s.subAction = "0";
    } else if ((last == "根号" && sub == "数根") ||
               (last == "分母" && (sub == "数分" || sub == "数根"))) {
        // A fraction of a keyed root is a keyed operand too, as equals takes it.
        complete(s, false, messages);
        s.subAction = "0";
    } else if (last == "根号" || last == "分母") {
        mark(s);
        s.subAction = "0";
    } else if (last == "运算") {
        applyOperatorToAccumulator(s, messages);
    } else if (last == "等于" || last == "百分" || last == "M加" || last == "M减") {
        mark(s);
    }
}

}  // namespace

void memoryKey(CalcState& s, bool add, MessageSink& messages) {
    if (s.lastAction == "启动") {
        s.displayText = "0.";
        return;
    }
    s.memoryMark = add ? "加" : "减";
    settleForMemory(s, messages);
    if (s.lastAction != "运算") {
        const double m = toNumber(s.memory);
        const double a = toNumber(s.accumulator);
        s.memory = toText(add ? m + a : m - a);
    }
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
