#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

void finish(CalcState& s) {
    s.lastAction = action::kPercent;
    s.rawCaptured = 0;
    roundResult(s);
    s.displayText = s.accumulator;
}

// Back in the state after the "÷" key, the division having been refused.
void returnToDivision(CalcState& s) {
    adoptOperator(s, false);
    s.lastAction = action::kOperator;
    s.displayText = s.accumulator;
}

// Returns false when a refused division ends the key early.
bool applyPercent(CalcState& s, MessageSink& messages) {
    s.operandFlag =
        (s.entry == "0" || (s.entry == "0." && s.pendingOp == PendingOp::Divide)) ? 0 : 1;
    const double a = toNumber(s.accumulator);
    const double b = toNumber(s.entry);
    switch (s.pendingOp) {
        case PendingOp::Add:
            s.accumulator = toText(a + a * b / 100);
            break;
        case PendingOp::Subtract:
            s.accumulator = toText(a - a * b / 100);
            break;
        case PendingOp::Multiply:
            s.accumulator = toText(a * b / 100);
            break;
        case PendingOp::Divide:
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
    } else if (s.pendingOp == PendingOp::Divide) {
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
    if (resetsSubAction) s.subAction = qualifier::kNone;
    finish(s);
}

// The keys a op ％: the percentage is taken of the running result itself.
void operatorPercent(CalcState& s, MessageSink& messages) {
    if (s.pendingOp == PendingOp::Add || s.pendingOp == PendingOp::Subtract) {
        s.displayText = s.accumulator;
        return;
    }
    const std::string keptEntry = s.entry;
    s.entry = s.accumulator;
    const double a = toNumber(s.accumulator);
    if (s.pendingOp == PendingOp::Multiply) {
        s.accumulator = toText(a * a / 100);
    } else if (s.pendingOp == PendingOp::Divide) {
        if (isRefusedDivisor(a)) {
            s.operandFlag = 0;
            reportDivideByZero(messages, DialogKind::Skinned);
        } else {
            s.accumulator = toText(100 / a);
            s.operandFlag = 1;
        }
    }
    if (s.operandFlag == 0 && s.pendingOp == PendingOp::Divide) {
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
    if (last == action::kNumber || last == action::kGrandTotalRecall) {
        entryPercent(s, messages, false);
    } else if ((last == action::kRoot && sub == qualifier::kRootOfEntry) ||
               (last == action::kFraction && sub == qualifier::kFractionOfEntry) ||
               (last == action::kMemoryRecall && sub == qualifier::kRecalledIntoEntry)) {
        entryPercent(s, messages, true);
    } else if (last == action::kBackspace && s.loadAccumulator == 0) {
        entryPercent(s, messages, false);
    } else if (last == action::kMemoryRecall) {
        s.subAction = qualifier::kNone;
        finish(s);
    } else if (last == action::kPercent) {
        if (applyPercent(s, messages)) finish(s);
    } else if (last == action::kOperator) {
        operatorPercent(s, messages);
    } else if (last == action::kEquals) {
        s.subAction = qualifier::kPercent;
        s.percentMark = mark::kStepEquals;
        s.displayText = s.accumulator;
    }
}

}  // namespace cenke::ops
