#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

void mark(CalcState& s) {
    s.lastAction =
        s.memoryMark == MemoryMark::Adding ? LastAction::MemoryAdd : LastAction::MemorySubtract;
    s.memoryMark = MemoryMark::None;
}

// Back in the state after the "÷" key; the memory stays as it was.
void refuseDivision(CalcState& s) {
    adoptOperator(s, false);
    s.lastAction = LastAction::Operator;
    s.memoryMark = MemoryMark::None;
}

// Completes the waiting operation with the keyed operand, as equals does.
// Returns true when the division was refused.
bool complete(CalcState& s, bool withAdd2, ErrorSink& errors) {
    s.operandFlag = !(s.entry == "0." || (s.entry == "0" && s.pendingOp == PendingOp::Divide));
    if (withAdd2) scaleAdd2(s, s.entry);
    combine(s, errors);
    if (s.operandFlag) {
        adoptOperator(s, false);
        mark(s);
    } else if (s.pendingOp == PendingOp::Divide) {
        refuseDivision(s);
        return true;
    }
    return false;
}

// The keys a op M＋: the operation is applied to the running result itself.
void applyOperatorToAccumulator(CalcState& s, ErrorSink& errors) {
    applyOperatorToItself(s, errors);
    if (!s.operandFlag && s.pendingOp == PendingOp::Divide) {
        refuseDivision(s);
        return;
    }
    if (s.operandFlag) adoptOperator(s, false);
    mark(s);
}

void settleForMemory(CalcState& s, ErrorSink& errors) {
    s.stepMark = StepKind::None;
    s.rawCaptured = false;
    const LastAction last = s.lastAction;
    const SubAction sub = s.subAction;
    if (last == LastAction::Number || last == LastAction::Backspace ||
        last == LastAction::GrandTotalRecall) {
        complete(s, true, errors);
    } else if (last == LastAction::MemoryRecall) {
        if (!complete(s, true, errors)) s.subAction = SubAction::None;
    } else if ((last == LastAction::Root && sub == SubAction::RootOfEntry) ||
               (last == LastAction::Fraction &&
                (sub == SubAction::FractionOfEntry || sub == SubAction::RootOfEntry))) {
        // A fraction of a keyed root is a keyed operand too, as equals takes it.
        complete(s, false, errors);
        s.subAction = SubAction::None;
    } else if (last == LastAction::Root || last == LastAction::Fraction) {
        mark(s);
        s.subAction = SubAction::None;
    } else if (last == LastAction::Operator) {
        applyOperatorToAccumulator(s, errors);
    } else if (last == LastAction::Equals || last == LastAction::Percent ||
               last == LastAction::MemoryAdd || last == LastAction::MemorySubtract) {
        mark(s);
    }
}

}  // namespace

void memoryKey(CalcState& s, bool add, ErrorSink& errors) {
    if (s.lastAction == LastAction::Start) {
        s.displayText = "0.";
        return;
    }
    s.memoryMark = add ? MemoryMark::Adding : MemoryMark::Subtracting;
    settleForMemory(s, errors);
    if (s.lastAction != LastAction::Operator) {
        const double m = toNumber(s.memory);
        const double a = toNumber(s.accumulator);
        s.memory = toText(add ? m + a : m - a);
    }
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
