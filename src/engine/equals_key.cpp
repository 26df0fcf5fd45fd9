#include "engine.h"
#include "key_ops.h"
#include "number_text.h"
#include "rounding.h"

namespace cenke::ops {

namespace {

// With Add2, an amount keyed without a point is hundredths unless it is a factor or divisor.
void add2ForEquals(CalcState& s) {
    if (s.decimalSetting == "9" && keyedWithoutPoint(s.entry) && s.pendingOp != 3 &&
        s.pendingOp != 4) {
        s.entry = toText(toNumber(s.entry) / 100);
    }
}

// Returns false when a refused division ends the key early.
bool equalsAfterNumber(CalcState& s, MessageSink& messages) {
    s.lastOperatorKey.clear();
    const int constantOp = operatorCode(s.operatorSymbol);
    if (s.constantMark == "符号加等号" && constantOp != 0 &&
        s.operatorSymbol == s.previousOperatorSymbol) {
        s.loadAccumulator = 0;
        s.accumulator = s.constantOperand;
        s.pendingOp = constantOp;
    }
    s.operandFlag = (s.entry == "0" || (s.entry == "0." && s.pendingOp == 4)) ? 0 : 1;
    add2ForEquals(s);
    combine(s, messages);
    if (s.operandFlag == 0 && s.pendingOp == 4) {
        s.lastAction = "运算";
        s.displayText = s.accumulator;
        return false;
    }
    return true;
}

// The operator key was the last key: the operation is applied to the running result itself.
bool equalsAfterOperator(CalcState& s, MessageSink& messages) {
    const std::string keptEntry = s.entry;
    applyOperatorToItself(s, messages);
    if (s.operandFlag == 1) adoptOperator(s, false);
    if (s.operandFlag == 0 && s.pendingOp == 4) {
        s.entry = keptEntry;
        adoptOperator(s, false);
        s.lastAction = "运算";
        s.displayText = s.accumulator;
        return false;
    }
    return true;
}

}  // namespace

void equalsKey(CalcState& s, MessageSink& messages) {
    const std::string last = s.lastAction;
    if (last == "启动") {
        s.displayText = "0.";
        return;
    }
    if (last == "数字") {
        if (!equalsAfterNumber(s, messages)) return;
    } else if (last == "运算") {
        if (!equalsAfterOperator(s, messages)) return;
    } else if (last == "等于") {
        add2ForEquals(s);
        combine(s, messages);
    } else if (last == "百分") {
        // The percent result stands. Marked so that the hint step does not add it to the
        // grand total a second time.
        s.pendingOp = 0;
        s.operandFlag = 0;
        s.percentMark = "百";
        s.subAction = "百分";
        s.displayText = s.accumulator;
        return;
    } else if (last == "根号") {
        if (s.subAction == "数根") {
            combine(s, messages);
        } else {
            s.pendingOp = 0;
        }
        s.subAction = "0";
    } else if (last == "分母") {
        if (s.subAction == "数分" || s.subAction == "数根") combine(s, messages);
        s.fractionBase.clear();
        s.subAction = "0";
    } else if (last == "退位" || last == "调G") {
        combine(s, messages);
    } else if (last == "调M") {
        combine(s, messages);
        s.subAction = "0";
    } else if (last == "M加" || last == "M减") {
        s.pendingOp = 0;
        s.entry = s.accumulator;
        s.loadAccumulator = 1;
    }
    s.lastAction = "等于";
    s.rawCaptured = 0;
    roundResult(s);
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
