/*
 * Takes square roots and fractions of the current number, which is either the entry or the running
 * result in accumulator. lastAction decides which of the two a key works on, and subAction
 * remembers the choice for the keys that follow. fractionBase keeps the number a fraction was
 * taken of, so that a second fraction press can put it back and a new numerator can be applied to
 * it. A fraction of the running result also sets the waiting operation aside in
 * savedOperatorSymbol.
 */
#include <cmath>

#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

void takeRoot(CalcState& s, std::string& target) {
    target = toText(std::sqrt(toNumber(target)));
    s.displayText = target;
}

void takeFraction(CalcState& s, std::string& target) {
    // An entry emptied by backspace is the 0 it reads as; undoing the fraction brings back "0.".
    s.fractionBase = target.empty() ? "0." : target;
    // fractionBase must be set before this line, because target is overwritten: with numerator 1,
    // a target of 4 becomes 0.25 and only fractionBase still holds the 4.
    target = toText(toNumber(s.numerator) / toNumber(target));
    s.displayText = target;
}

// The waiting operation is set aside while a fraction of the running result is on show.
void suspendOperation(CalcState& s) {
    // The symbol has to be saved before pendingOp is cleared, since undoFraction turns it back
    // into the operation.
    if (s.pendingOp != PendingOp::None) s.savedOperatorSymbol = operatorKeyText(s.pendingOp);
    s.pendingOp = PendingOp::None;
}

// Finds the row for the current subAction and puts fractionBase back into the number the fraction
// replaced. lastAction returns to the row's action, so the next fraction press takes the fraction
// again. Without a matching row nothing changes.
void undoFraction(CalcState& s) {
    struct Undo {
        SubAction subAction;
        bool restoresEntry;
        bool keepsSubAction;
        LastAction lastAction;
    };
    // The two root rows keep subAction, because a following root or fraction key reads it to tell
    // a root of the entry from a root of the result.
    static const Undo kUndo[] = {
        {SubAction::FractionOfEntry, true, false, LastAction::Number},
        {SubAction::FractionAfterOperator, false, false, LastAction::Operator},
        {SubAction::FractionAfterEquals, false, false, LastAction::Equals},
        {SubAction::Percent, false, false, LastAction::Percent},
        {SubAction::RootOfEntry, true, true, LastAction::Root},
        {SubAction::RootOfResult, false, true, LastAction::Root},
        {SubAction::FractionAfterMemoryAdd, false, false, LastAction::MemoryAdd},
        {SubAction::FractionAfterMemorySubtract, false, false, LastAction::MemorySubtract},
    };
    for (const Undo& u : kUndo) {
        if (s.subAction != u.subAction) continue;
        std::string& target = u.restoresEntry ? s.entry : s.accumulator;
        target = s.fractionBase;
        if (!u.keepsSubAction) s.subAction = SubAction::None;
        s.lastAction = u.lastAction;
        s.fractionBase.clear();
        s.displayText = target;
        // A fraction of a keyed entry never suspended the operation, so its undo leaves pendingOp
        // alone.
        if (s.lastAction != LastAction::Number) {
            const PendingOp op = pendingOpFor(s.savedOperatorSymbol);
            if (op != PendingOp::None) s.pendingOp = op;
        }
        return;
    }
}

}  // namespace

// Works on the entry after a keyed, edited or recalled number and on the accumulator after an
// operator or a finished result, then notes the choice in subAction.
void squareRoot(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const LastAction last = s.lastAction;
    if (last == LastAction::Number || last == LastAction::Backspace ||
        last == LastAction::MemoryRecall || last == LastAction::GrandTotalRecall) {
        takeRoot(s, s.entry);
        s.subAction = SubAction::RootOfEntry;
    } else if (last == LastAction::Operator || last == LastAction::Equals ||
               last == LastAction::Percent || last == LastAction::MemoryAdd ||
               last == LastAction::MemorySubtract) {
        takeRoot(s, s.accumulator);
        s.subAction = SubAction::RootOfResult;
    } else if (last == LastAction::Root) {
        // Pressed again, the key takes the root of the root, so 16 gives 4 and then 2.
        if (s.subAction == SubAction::RootOfResult) {
            takeRoot(s, s.accumulator);
        } else if (s.subAction == SubAction::RootOfEntry) {
            takeRoot(s, s.entry);
        }
    } else if (last == LastAction::Fraction) {
        if (s.subAction == SubAction::FractionOfEntry) {
            takeRoot(s, s.entry);
            s.subAction = SubAction::RootOfEntry;
        } else {
            takeRoot(s, s.accumulator);
            s.subAction = SubAction::RootOfResult;
        }
    }
    s.lastAction = LastAction::Root;
}

void fraction(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const LastAction last = s.lastAction;
    if (last == LastAction::Fraction) {
        undoFraction(s);
        return;
    }
    if (last == LastAction::Number || last == LastAction::Backspace ||
        last == LastAction::MemoryRecall || last == LastAction::GrandTotalRecall) {
        takeFraction(s, s.entry);
        s.subAction = SubAction::FractionOfEntry;
    } else if (last == LastAction::Root) {
        // subAction keeps its root value here, so undoFraction can return to the root and not to
        // the number under it.
        if (s.subAction == SubAction::RootOfEntry) {
            takeFraction(s, s.entry);
        } else if (s.subAction == SubAction::RootOfResult) {
            takeFraction(s, s.accumulator);
            suspendOperation(s);
        }
    } else {
        // Each action has its own subAction so that undoFraction can restore the right lastAction.
        // An action outside the table, such as Start, ends the key with lastAction unchanged.
        static const std::pair<LastAction, SubAction> kOnResult[] = {
            {LastAction::Operator, SubAction::FractionAfterOperator},
            {LastAction::Equals, SubAction::FractionAfterEquals},
            {LastAction::Percent, SubAction::Percent},
            {LastAction::MemoryAdd, SubAction::FractionAfterMemoryAdd},
            {LastAction::MemorySubtract, SubAction::FractionAfterMemorySubtract},
        };
        bool matched = false;
        for (const auto& [action, sub] : kOnResult) {
            if (last == action) {
                takeFraction(s, s.accumulator);
                s.subAction = sub;
                suspendOperation(s);
                matched = true;
            }
        }
        if (!matched) return;
    }
    s.lastAction = LastAction::Fraction;
}

void nextNumerator(CalcState& s) {
    s.stepMark = StepKind::None;
    // With rawCaptured off, the next roundResult captures the accumulator afresh and does not
    // reuse the stored unrounded text.
    s.rawCaptured = false;
    const int current = s.numerator.size() == 1 ? s.numerator[0] - '0' : 0;
    // The numerator runs from 1 to 9 and wraps: "8" gives 9, "9" gives 1, and a text that is not
    // one character long also gives 1.
    s.numerator = std::to_string(current >= 1 && current <= 8 ? current + 1 : 1);
    if (s.lastAction == LastAction::Start) {
        s.displayText = "0.";
    } else if (s.lastAction == LastAction::Fraction) {
        // Every fraction on show follows the new numerator, whichever number it was taken of.
        const SubAction sub = s.subAction;
        std::string* target = nullptr;
        if (sub == SubAction::FractionOfEntry || sub == SubAction::RootOfEntry) {
            target = &s.entry;
        } else if (sub == SubAction::FractionAfterOperator ||
                   sub == SubAction::FractionAfterEquals || sub == SubAction::Percent ||
                   sub == SubAction::RootOfResult || sub == SubAction::FractionAfterMemoryAdd ||
                   sub == SubAction::FractionAfterMemorySubtract) {
            target = &s.accumulator;
        }
        // The new fraction is worked out from fractionBase, not from the fraction on show: for a
        // base of 4 the numerators 1, 2 and 3 give 0.25, 0.5 and 0.75.
        if (target != nullptr) {
            *target = toText(toNumber(s.numerator) / toNumber(s.fractionBase));
            s.displayText = *target;
        }
    }
    s.symbolHint = SymbolHint::NumeratorShown;
}

}  // namespace cenke::ops
