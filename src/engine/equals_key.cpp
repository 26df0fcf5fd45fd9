#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

// A refused division: back in the state after the "÷" key, nothing taken into the totals.
void backToDivision(CalcState& s) {
    s.lastOperatorKey.clear();
    s.lastAction = LastAction::Operator;
    s.displayText = s.accumulator;
}

// With Add2, an amount keyed without a point is hundredths unless it is a factor or divisor.
void add2ForEquals(CalcState& s) {
    if (s.decimalSetting == DecimalSetting::Add2 && keyedWithoutPoint(s.entry) &&
        s.pendingOp != PendingOp::Multiply && s.pendingOp != PendingOp::Divide) {
        s.entry = toText(toNumber(s.entry) / 100);
    }
}

// Returns false when a refused division ends the key early.
bool equalsAfterNumber(CalcState& s, ErrorSink& errors) {
    s.lastOperatorKey.clear();
    const PendingOp constantOp = pendingOpFor(s.operatorSymbol);
    if (s.constantMark == ConstantMark::Armed && constantOp != PendingOp::None &&
        s.operatorSymbol == s.previousOperatorSymbol) {
        s.loadAccumulator = false;
        s.accumulator = s.constantOperand;
        s.pendingOp = constantOp;
    }
    s.operandFlag = !(s.entry == "0" || (s.entry == "0." && s.pendingOp == PendingOp::Divide));
    add2ForEquals(s);
    const bool completed = combine(s, errors);
    if (!completed || (!s.operandFlag && s.pendingOp == PendingOp::Divide)) {
        backToDivision(s);
        return false;
    }
    return true;
}

// The operator key was the last key: the operation is applied to the running result itself.
bool equalsAfterOperator(CalcState& s, ErrorSink& errors) {
    const std::string keptEntry = s.entry;
    applyOperatorToItself(s, errors);
    if (s.operandFlag) adoptOperator(s, false);
    if (!s.operandFlag && s.pendingOp == PendingOp::Divide) {
        s.entry = keptEntry;
        adoptOperator(s, false);
        s.lastAction = LastAction::Operator;
        s.displayText = s.accumulator;
        return false;
    }
    return true;
}

}  // namespace

void equalsKey(CalcState& s, ErrorSink& errors) {
    const LastAction last = s.lastAction;
    if (last == LastAction::Start) {
        s.displayText = "0.";
        return;
    }
    bool completed = true;
    if (last == LastAction::Number) {
        if (!equalsAfterNumber(s, errors)) return;
    } else if (last == LastAction::Operator) {
        if (!equalsAfterOperator(s, errors)) return;
    } else if (last == LastAction::Equals) {
        add2ForEquals(s);
        completed = combine(s, errors);
    } else if (last == LastAction::Percent) {
        // The percent result stands. Marked so that the hint step does not add it to the
        // grand total a second time.
        s.pendingOp = PendingOp::None;
        s.operandFlag = false;
        s.percentMark = StepKind::Percent;
        s.subAction = SubAction::Percent;
        s.displayText = s.accumulator;
        return;
    } else if (last == LastAction::Root) {
        if (s.subAction == SubAction::RootOfEntry) {
            completed = combine(s, errors);
        } else {
            s.pendingOp = PendingOp::None;
        }
        s.subAction = SubAction::None;
    } else if (last == LastAction::Fraction) {
        if (s.subAction == SubAction::FractionOfEntry || s.subAction == SubAction::RootOfEntry)
            completed = combine(s, errors);
        s.fractionBase.clear();
        s.subAction = SubAction::None;
    } else if (last == LastAction::Backspace || last == LastAction::GrandTotalRecall) {
        completed = combine(s, errors);
    } else if (last == LastAction::MemoryRecall) {
        completed = combine(s, errors);
        s.subAction = SubAction::None;
    } else if (last == LastAction::MemoryAdd || last == LastAction::MemorySubtract) {
        s.pendingOp = PendingOp::None;
        s.entry = s.accumulator;
        s.loadAccumulator = true;
    }
    if (!completed) {
        backToDivision(s);
        return;
    }
    s.lastAction = LastAction::Equals;
    s.rawCaptured = false;
    roundResult(s);
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
