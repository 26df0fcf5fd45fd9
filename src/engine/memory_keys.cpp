#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

void mark(CalcState& s) {
    s.lastAction =
        s.memoryMark == mark::kMemoryAdding ? action::kMemoryAdd : action::kMemorySubtract;
    s.memoryMark = mark::kNone;
}

// Back in the state after the "÷" key; the memory stays as it was.
void refuseDivision(CalcState& s) {
    adoptOperator(s, false);
    s.lastAction = action::kOperator;
    s.memoryMark = mark::kNone;
}

// Completes the waiting operation with the keyed operand, as equals does.
// Returns true when the division was refused.
bool complete(CalcState& s, bool withAdd2, MessageSink& messages) {
    s.operandFlag =
        (s.entry == "0." || (s.entry == "0" && s.pendingOp == PendingOp::Divide)) ? 0 : 1;
    if (withAdd2) scaleAdd2(s, s.entry);
    combine(s, messages);
    if (s.operandFlag == 1) {
        adoptOperator(s, false);
        mark(s);
    } else if (s.pendingOp == PendingOp::Divide) {
        refuseDivision(s);
        return true;
    }
    return false;
}

// The keys a op M＋: the operation is applied to the running result itself.
void applyOperatorToAccumulator(CalcState& s, MessageSink& messages) {
    applyOperatorToItself(s, messages);
    if (s.operandFlag == 0 && s.pendingOp == PendingOp::Divide) {
        refuseDivision(s);
        return;
    }
    if (s.operandFlag == 1) adoptOperator(s, false);
    mark(s);
}

void settleForMemory(CalcState& s, MessageSink& messages) {
    s.stepMark = mark::kStepNone;
    s.rawCaptured = 0;
    const std::string last = s.lastAction;
    const std::string& sub = s.subAction;
    if (last == action::kNumber || last == action::kBackspace ||
        last == action::kGrandTotalRecall) {
        complete(s, true, messages);
    } else if (last == action::kMemoryRecall) {
        if (!complete(s, true, messages)) s.subAction = qualifier::kNone;
    } else if ((last == action::kRoot && sub == qualifier::kRootOfEntry) ||
               (last == action::kFraction &&
                (sub == qualifier::kFractionOfEntry || sub == qualifier::kRootOfEntry))) {
        // A fraction of a keyed root is a keyed operand too, as equals takes it.
        complete(s, false, messages);
        s.subAction = qualifier::kNone;
    } else if (last == action::kRoot || last == action::kFraction) {
        mark(s);
        s.subAction = qualifier::kNone;
    } else if (last == action::kOperator) {
        applyOperatorToAccumulator(s, messages);
    } else if (last == action::kEquals || last == action::kPercent || last == action::kMemoryAdd ||
               last == action::kMemorySubtract) {
        mark(s);
    }
}

}  // namespace

void memoryKey(CalcState& s, bool add, MessageSink& messages) {
    if (s.lastAction == action::kStart) {
        s.displayText = "0.";
        return;
    }
    s.memoryMark = add ? mark::kMemoryAdding : mark::kMemorySubtracting;
    settleForMemory(s, messages);
    if (s.lastAction != action::kOperator) {
        const double m = toNumber(s.memory);
        const double a = toNumber(s.accumulator);
        s.memory = toText(add ? m + a : m - a);
    }
    s.displayText = s.accumulator;
}

}  // namespace cenke::ops
