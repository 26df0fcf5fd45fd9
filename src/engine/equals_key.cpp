#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

// With Add2, an amount keyed without a point is hundredths unless it is a factor or divisor.
void add2ForEquals(CalcState& s) {
    if (s.decimalSetting == "9" && keyedWithoutPoint(s.entry) &&
        s.pendingOp != PendingOp::Multiply && s.pendingOp != PendingOp::Divide) {
        s.entry = toText(toNumber(s.entry) / 100);
    }
}

// Returns false when a refused division ends the key early.
bool equalsAfterNumber(CalcState& s, MessageSink& messages) {
    s.lastOperatorKey.clear();
    const PendingOp constantOp = pendingOpFor(s.operatorSymbol);
    if (s.constantMark == mark::kConstantArmed && constantOp != PendingOp::None &&
        s.operatorSymbol == s.previousOperatorSymbol) {
        s.loadAccumulator = 0;
        s.accumulator = s.constantOperand;
        s.pendingOp = constantOp;
    }
    s.operandFlag =
        (s.entry == "0" || (s.entry == "0." && s.pendingOp == PendingOp::Divide)) ? 0 : 1;
    add2ForEquals(s);
    combine(s, messages);
    if (s.operandFlag == 0 && s.pendingOp == PendingOp::Divide) {
        s.lastAction = action::kOperator;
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
    if (s.operandFlag == 0 && s.pendingOp == PendingOp::Divide) {
        s.entry = keptEntry;
        adoptOperator(s, false);
        s.lastAction = action::kOperator;
        s.displayText = s.accumulator;
        return false;
    }
    return true;
}

}  // namespace

void equalsKey(CalcState& s, MessageSink& messages) {
    const std::string last = s.lastAction;
    if (last == action::kStart) {
        s.displayText = "0.";
        return;
    }
    if (last == action::kNumber) {
        if (!equalsAfterNumber(s, messages)) return;
    } else if (last == action::kOperator) {
        if (!equalsAfterOperator(s, messages)) return;
    } else if (last == action::kEquals) {
        add2ForEquals(s);
        combine(s, messages);
    } else if (last == action::kPercent) {
        // The percent result stands. Marked so that the hint step does not add it to the
        // grand total a second time.
        s.pendingOp = PendingOp::None;
        s.operandFlag = 0;
        s.percentMark = mark::kStepPercent;
        s.subAction = qualifier::kPercent;
        s.displayText = s.accumulator;
        return;
    } else if (last == action::kRoot) {
        if (s.subAction == qualifier::kRootOfEntry) {
            combine(s, messages);
        } else {
            s.pendingOp = PendingOp::None;
        }
        s.subAction = qualifier::kNone;
    } else if (last == action::kFraction) {
        if (s.subAction == qualifier::kFractionOfEntry || s.subAction == qualifier::kRootOfEntry)
            combine(s, messages);
        s.fractionBase.clear();
        s.subAction = qualifier::kNone;
    } else if (last == action::kBackspace || last == action::kGrandTotalRecall) {
        combine(s, messages);
    } else if (last == action::kMemoryRecall) {
        combine(s, messages);
        s.subAction = qualifier::kNone;
    } else if (last == action::kMemoryAdd || last == action::kMemorySubtract) {
        s.pendingOp = PendingOp::None;
        s.entry = s.accumulator;
        s.loadAccumulator = 1;
    }
    s.lastAction = action::kEquals;
    s.rawCaptured = 0;
    roundResult(s);
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
