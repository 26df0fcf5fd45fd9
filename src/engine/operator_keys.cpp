/*
 * Handles the operator keys and holds the arithmetic steps that the memory and percent keys share.
 * An operator key first finishes the operation already waiting, by scaling the entry and combining
 * it with the accumulator, and then makes its own operation the waiting one. That order matters,
 * because combine works with pendingOp while adoptOperator overwrites it from lastOperatorKey. A
 * refused division is passed on through operandFlag, which callers test together with a waiting
 * Divide to keep the dividend and let another divisor be keyed.
 */
#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace ops {

// Returns true just for the Start state, with "0." already put on the display; the step mark and
// raw capture are cleared in either case.
bool beginKeyAtRest(CalcState& s) {
    s.stepMark = StepKind::None;
    s.rawCaptured = false;
    if (s.lastAction != LastAction::Start) return false;
    s.displayText = "0.";
    return true;
}

// The entry is left alone, so callers that begin a new number clear it themselves. loadAccumulator
// makes the next combine copy the entry instead of calculating with the emptied accumulator.
void startAfresh(CalcState& s) {
    s.pendingOp = PendingOp::None;
    s.accumulator.clear();
    s.loadAccumulator = true;
}

// Uses the accumulator as the operand of its own waiting operation: 5 becomes 5, -5, 25 or 0.2 for
// Add, Subtract, Multiply and Divide. A refused reciprocal leaves the accumulator unchanged.
// operandFlag is written by the Divide case alone, so callers must test it together with
// pendingOp.
void applyOperatorToItself(CalcState& s, ErrorSink& errors) {
    const double a = toNumber(s.accumulator);
    if (s.pendingOp != PendingOp::None) s.entry = s.accumulator;
    switch (s.pendingOp) {
        case PendingOp::Add:
            s.accumulator = toText(0 + a);
            break;
        case PendingOp::Subtract:
            s.accumulator = toText(0 - a);
            break;
        case PendingOp::Multiply:
            s.accumulator = toText(a * a);
            break;
        case PendingOp::Divide:
            if (isRefusedDivisor(a)) {
                s.operandFlag = false;
                errors.report(EngineError::ReciprocalOfZero);
            } else {
                s.accumulator = toText(1 / a);
                s.operandFlag = true;
            }
            break;
        default:
            break;
    }
}

// Exponent forms count as having a point, which keeps scaleAdd2 from dividing them by 100.
bool keyedWithoutPoint(std::string_view value) {
    return value.find_first_of(".eE") == std::string_view::npos;
}

// The dividend in the accumulator is not touched, so the division can be tried again with another
// number.
void refuseDivisor(CalcState& s, ErrorSink& errors) {
    s.entry = "0.";
    s.operandFlag = false;
    errors.report(EngineError::DivisionByZero);
}

void operatorKey(CalcState& s, std::string_view key, ErrorSink& errors) {
    // Stored before anything else because scaleAdd2 and adoptOperator read the key from here.
    s.lastOperatorKey = std::string(key);
    const LastAction last = s.lastAction;
    if (last == LastAction::Start) {
        s.displayText = "0.";
        return;
    }
    if (last == LastAction::Operator) {
        // A second operator key only replaces the waiting operation.
        s.pendingOp = pendingOpFor(key);
        // Pressing the same operator twice makes both symbols equal, the condition numberEntry
        // tests after equals to arm the constant.
        s.previousOperatorSymbol = s.operatorSymbol;
        s.operatorSymbol = std::string(key);
        // pendingOp must already hold the new operation, since scaleAdd2 skips Multiply and
        // Divide. In Add2 mode an accumulator of "5" becomes "0.05" if the new operation is Add
        // and stays "5" if it is Multiply.
        scaleAdd2(s, s.accumulator);
        s.displayText = s.accumulator;
        return;
    }
    if (last == LastAction::Number) {
        s.constantMark = ConstantMark::None;
    } else if (last == LastAction::Equals || last == LastAction::Percent) {
        // The result is complete, so the old operation is dropped; otherwise combine below would
        // apply it a second time.
        s.pendingOp = PendingOp::None;
        s.entry = s.accumulator;
    } else if (last == LastAction::Root) {
        // A root of the result is already in the accumulator, whereas a root of the entry is still
        // an operand and keeps its waiting operation.
        if (s.subAction == SubAction::RootOfResult) {
            s.pendingOp = PendingOp::None;
            s.entry = s.accumulator;
        }
        s.subAction = SubAction::None;
    } else if (last == LastAction::Fraction || last == LastAction::MemoryRecall) {
        s.subAction = SubAction::None;
    } else if (last == LastAction::MemoryAdd || last == LastAction::MemorySubtract) {
        s.entry = s.accumulator;
        s.pendingOp = PendingOp::None;
    }

    s.operandFlag = !(s.entry == "0." && !s.accumulator.empty());
    scaleAdd2(s, s.entry);
    // For 2 + 3 × the waiting Add gives 5 here, and only afterwards does Multiply start to wait.
    combine(s, errors);
    // After a refused division the "÷" keeps waiting for a new divisor.
    if (!(!s.operandFlag && s.pendingOp == PendingOp::Divide)) adoptOperator(s, true);
    s.lastAction = LastAction::Operator;
    s.rawCaptured = false;
    roundResult(s);
    s.displayText = s.accumulator;
}

}  // namespace ops

// Returns false only for a refused division, with the accumulator unchanged. With no operation
// waiting and loadAccumulator clear, the accumulator simply stays as it is.
bool combine(CalcState& s, ErrorSink& errors) {
    if (s.loadAccumulator) {
        // The keyed number is the result as typed, except that a "-0." keyed before its digits
        // is plain zero, and an entry emptied by backspace or a text that is no number (the
        // author credit) is the 0 it reads as: a result is never empty.
        if (s.entry.empty()) {
            s.accumulator = "0.";
        } else if (isNumberText(s.entry)) {
            s.accumulator = withoutNegativeZero(s.entry);
        } else {
            s.accumulator = toText(toNumber(s.entry));
        }
        s.loadAccumulator = false;
        return true;
    }
    // Results go back to text with 15 significant digits, which hides binary residue: 0.1 + 0.2 is
    // stored as "0.3".
    const double a = toNumber(s.accumulator);
    const double b = toNumber(s.entry);
    switch (s.pendingOp) {
        case PendingOp::Add:
            s.accumulator = toText(a + b);
            break;
        case PendingOp::Subtract:
            s.accumulator = toText(a - b);
            break;
        case PendingOp::Multiply:
            s.accumulator = toText(a * b);
            break;
        case PendingOp::Divide:
            if (isRefusedDivisor(b)) {
                ops::refuseDivisor(s, errors);
                return false;
            }
            s.accumulator = toText(a / b);
            break;
        default:
            break;
    }
    return true;
}

// In Add2 mode a number keyed without a point is taken as hundredths, so "150" becomes "1.5". The
// waiting operation decides, not the key just pressed: in 2 + 150 × the 150 is still scaled,
// because Add is waiting.
void scaleAdd2(CalcState& s, std::string& value) {
    if (s.decimalSetting != DecimalSetting::Add2 || !ops::keyedWithoutPoint(value)) return;
    if (s.pendingOp == PendingOp::Multiply || s.pendingOp == PendingOp::Divide) return;
    const double v = toNumber(value);
    // The first factor of × or ÷ is scaled down and straight back up: only its text is redone.
    const bool firstFactor =
        s.pendingOp == PendingOp::None && (s.lastOperatorKey == "×" || s.lastOperatorKey == "÷");
    value = toText(firstFactor ? v : v / 100);
}

void adoptOperator(CalcState& s, bool keepPreviousSymbol) {
    const PendingOp op = pendingOpFor(s.lastOperatorKey);
    // A key that stands for no operation leaves the waiting operation and both symbols as they
    // were.
    if (op == PendingOp::None) return;
    s.pendingOp = op;
    if (keepPreviousSymbol) s.previousOperatorSymbol = s.operatorSymbol;
    s.operatorSymbol = s.lastOperatorKey;
}

}  // namespace cenke
