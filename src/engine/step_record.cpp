/*
 * Keeps a record of the last two calculation steps and lets one key go back over the last step and
 * forward again. recordStep stores the accumulator and the operator after an operator, equals or
 * percent key, moving the previous step into the prior fields. stepBack saves what it is about to
 * change in the exSaved fields and notes the kind of step in exStep; redo reads both and rebuilds
 * the state. exStep also decides which of the two a press of the key runs.
 */
#include "engine/engine.h"
#include "engine/key_ops.h"
#include "engine/vocabulary.h"

namespace cenke {

namespace {

void shiftRecord(CalcState& s, const std::string& result, const std::string& op) {
    // The current step must reach the prior fields before it is overwritten. result and op are
    // references, so they must not refer to the prior fields themselves.
    s.priorStepResult = s.stepResult;
    s.priorStepOperator = s.stepOperator;
    s.stepResult = result;
    s.stepOperator = op;
}

void setPendingFrom(CalcState& s, const std::string& symbol) {
    const PendingOp op = pendingOpFor(symbol);
    if (op != PendingOp::None) s.pendingOp = op;
}

// A refused division leaves the "0." divisor in the entry with "÷" still waiting.
bool divisionWasRefused(const CalcState& s) {
    return s.pendingOp == PendingOp::Divide && s.entry == "0.";
}

// The last recorded step was the first of the calculation. An empty prior result says the same:
// a step back has emptied it, or the first step was never recorded (a keyed "0." before "÷"
// looks like a refused division to the record).
bool noEarlierStep(const CalcState& s) {
    return s.priorStepResult == "0." || s.priorStepResult.empty();
}

void dropOneStep(CalcState& s) {
    if (s.priorStepResult.empty()) {
        // Nothing before the dropped step: the record starts afresh, as after CE.
        s.stepResult = "0.";
        s.stepOperator = "0";
    } else {
        s.stepResult = s.priorStepResult;
        s.stepOperator = s.priorStepOperator;
    }
    // With the prior result empty, noEarlierStep holds until another step is recorded, so the
    // record allows no second step back to an earlier result.
    s.priorStepResult.clear();
    s.priorStepOperator.clear();
}

void saveForRedo(CalcState& s, const std::string& op) {
    // This has to run before backToStart or backOneStep, which overwrite the accumulator and the
    // entry.
    s.exSavedAccumulator = s.accumulator;
    s.exSavedEntry = s.entry;
    s.exSavedOperator = op;
}

void backToStart(CalcState& s) {
    s.lastAction = LastAction::Start;
    s.loadAccumulator = true;
    s.pendingOp = PendingOp::None;
    s.accumulator.clear();
    s.entry.clear();
    s.displayText = "0.";
    dropOneStep(s);
}

void backOneStep(CalcState& s) {
    // The prior result is read before dropOneStep clears it, and the operator after it, when
    // stepOperator holds the prior one. With the steps 5 ＋ and 8 × recorded, this brings back 5
    // with ＋ waiting.
    s.accumulator = s.priorStepResult;
    s.entry = s.accumulator;
    s.lastAction = LastAction::Operator;
    s.displayText = s.accumulator;
    dropOneStep(s);
    s.lastOperatorKey = s.stepOperator;
    setPendingFrom(s, s.stepOperator);
}

void restoreSaved(CalcState& s, LastAction lastAction) {
    s.accumulator = s.exSavedAccumulator;
    s.entry = s.exSavedEntry;
    s.lastAction = lastAction;
    s.displayText = s.accumulator;
}

void redo(CalcState& s) {
    const ExStep step = s.exStep;
    // Idle is set at once so that the next press steps back again; the switch works on the copy.
    s.exStep = ExStep::Idle;
    switch (step) {
        case ExStep::NumberToStart:
        case ExStep::NumberToResult:
            // Stepping back from a number left the accumulator alone, so only the entry and its
            // action are restored.
            s.lastAction = LastAction::Number;
            s.entry = s.exSavedEntry;
            s.displayText = s.entry;
            break;
        case ExStep::OperatorToStart:
            // backToStart switched this flag on; it goes off again because the accumulator is
            // about to be refilled.
            s.loadAccumulator = false;
            restoreSaved(s, LastAction::Operator);
            shiftRecord(s, s.accumulator, s.lastOperatorKey);
            s.lastOperatorKey = s.exSavedOperator;
            setPendingFrom(s, s.exSavedOperator);
            break;
        case ExStep::OperatorToPrevious:
            restoreSaved(s, LastAction::Operator);
            shiftRecord(s, s.accumulator, s.exSavedOperator);
            s.lastOperatorKey = s.exSavedOperator;
            setPendingFrom(s, s.exSavedOperator);
            break;
        case ExStep::EqualsToStart:
            s.loadAccumulator = false;
            restoreSaved(s, LastAction::Equals);
            shiftRecord(s, s.accumulator, "＝");
            break;
        case ExStep::EqualsToPrevious:
            restoreSaved(s, LastAction::Equals);
            shiftRecord(s, s.accumulator, s.exSavedOperator);
            break;
        case ExStep::Percent:
            restoreSaved(s, LastAction::Percent);
            shiftRecord(s, s.accumulator, s.exSavedOperator);
            break;
        case ExStep::Idle:
            break;
    }
}

// A last action without a branch here, such as Root or a memory recall, leaves both the state and
// exStep unchanged.
void stepBack(CalcState& s) {
    const LastAction last = s.lastAction;
    if (last == LastAction::Start) {
        s.displayText = "0.";
    } else if (last == LastAction::Number) {
        s.exSavedEntry = s.entry;
        // With no accumulator yet, the number was the first of the calculation and removing it
        // leads to the start. Otherwise the last step's result is shown, as after its operator.
        if (s.loadAccumulator && s.accumulator.empty()) {
            s.lastAction = LastAction::Start;
            s.entry.clear();
            s.exStep = ExStep::NumberToStart;
            s.displayText = "0.";
        } else {
            s.entry = s.stepResult;
            s.exStep = ExStep::NumberToResult;
            s.displayText = s.entry;
            s.lastAction = LastAction::Operator;
        }
    } else if (last == LastAction::Operator || last == LastAction::Equals) {
        const bool operatorStep = last == LastAction::Operator;
        saveForRedo(s, operatorStep ? s.lastOperatorKey : "＝");
        // exStep has to tell the two outcomes apart, because a redo from the start must also
        // switch loadAccumulator off.
        if (noEarlierStep(s)) {
            backToStart(s);
            s.exStep = operatorStep ? ExStep::OperatorToStart : ExStep::EqualsToStart;
        } else {
            backOneStep(s);
            s.exStep = operatorStep ? ExStep::OperatorToPrevious : ExStep::EqualsToPrevious;
        }
    } else if (last == LastAction::Percent) {
        saveForRedo(s, "%");
        if (s.priorStepResult.empty()) {
            backToStart(s);
        } else {
            backOneStep(s);
        }
        s.exStep = ExStep::Percent;
    }
}

}  // namespace

// Reads lastAction and the accumulator as the key left them. stepMark tells a repeated key of the
// same kind from a new step, and a matching percentMark makes a single recording be skipped.
void recordStep(CalcState& s) {
    const LastAction last = s.lastAction;
    if (last == LastAction::Operator) {
        if (divisionWasRefused(s)) return;
        // While the mark stands, a further operator only replaces the symbol: ＋ followed by ×
        // leaves one step, with ×.
        if (s.stepMark == StepKind::Operator) {
            s.stepOperator = s.lastOperatorKey;
        } else {
            shiftRecord(s, s.accumulator, s.lastOperatorKey);
            s.stepMark = StepKind::Operator;
        }
    } else if (last == LastAction::Equals) {
        if (divisionWasRefused(s)) return;
        if (s.percentMark == StepKind::Equals) {
            s.percentMark = StepKind::None;
        } else if (s.stepOperator == "%") {
        } else if (s.stepMark == StepKind::Equals) {
            // A repeated ＝ moves the results on and keeps the operators; a prior result of "0."
            // leaves the whole record as it is.
            if (s.priorStepResult != "0.") {
                s.priorStepResult = s.stepResult;
                s.stepResult = s.accumulator;
            }
        } else {
            shiftRecord(s, s.accumulator, "＝");
            s.stepMark = StepKind::Equals;
        }
    } else if (last == LastAction::Percent) {
        adoptOperator(s, false);
        if (divisionWasRefused(s)) return;
        if (s.percentMark == StepKind::Percent) {
            s.percentMark = StepKind::None;
        } else if (s.stepOperator == "＝") {
        } else if (s.stepMark == StepKind::Percent) {
            s.priorStepResult = s.stepResult;
            s.stepResult = s.accumulator;
        } else {
            shiftRecord(s, s.accumulator, "%");
            s.stepMark = StepKind::Percent;
        }
    }
}

namespace ops {

void stepBackOrForward(CalcState& s) {
    if (s.exStep != ExStep::Idle) {
        redo(s);
    } else {
        stepBack(s);
    }
}

}  // namespace ops

}  // namespace cenke
