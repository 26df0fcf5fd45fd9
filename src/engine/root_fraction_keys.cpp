#include <cmath>

#include "key_ops.h"
#include "number_text.h"

namespace cenke::ops {

namespace {

void takeRoot(CalcState& s, std::string& target) {
    target = toText(std::sqrt(toNumber(target)));
    s.displayText = target;
}

void takeFraction(CalcState& s, std::string& target) {
    // An entry emptied by backspace is the 0 it reads as; undoing the fraction brings back "0.".
    s.fractionBase = target.empty() ? "0." : target;
    target = toText(toNumber(s.numerator) / toNumber(target));
    s.displayText = target;
}

// The waiting operation is set aside while a fraction of the running result is on show.
void suspendOperation(CalcState& s) {
    static const char* const kSymbols[] = {"＋", "－", "×", "÷"};
    if (s.pendingOp >= 1 && s.pendingOp <= 4) s.savedOperatorSymbol = kSymbols[s.pendingOp - 1];
    s.pendingOp = 0;
}

void undoFraction(CalcState& s) {
    struct Undo {
        const char* subAction;
        bool restoresEntry;
        bool keepsSubAction;
        const char* lastAction;
    };
    static const Undo kUndo[] = {
        {"数分", true, false, "数字"},  {"运分", false, false, "运算"},
        {"等分", false, false, "等于"}, {"百分", false, false, "百分"},
        {"数根", true, true, "根号"},   {"等根", false, true, "根号"},
        {"M加分", false, false, "M加"}, {"M减分", false, false, "M减"},
    };
    for (const Undo& u : kUndo) {
        if (s.subAction != u.subAction) continue;
        std::string& target = u.restoresEntry ? s.entry : s.accumulator;
        target = s.fractionBase;
        if (!u.keepsSubAction) s.subAction = "0";
        s.lastAction = u.lastAction;
        s.fractionBase.clear();
        s.displayText = target;
        if (s.lastAction != "数字") {
            const int code = operatorCode(s.savedOperatorSymbol);
            if (code != 0) s.pendingOp = code;
        }
        return;
    }
}

}  // namespace

void squareRoot(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const std::string last = s.lastAction;
    if (last == "数字" || last == "退位" || last == "调M" || last == "调G") {
        takeRoot(s, s.entry);
        s.subAction = "数根";
    } else if (last == "运算" || last == "等于" || last == "百分" || last == "M加" ||
               last == "M减") {
        takeRoot(s, s.accumulator);
        s.subAction = "等根";
    } else if (last == "根号") {
        if (s.subAction == "等根") {
            takeRoot(s, s.accumulator);
        } else if (s.subAction == "数根") {
            takeRoot(s, s.entry);
        }
    } else if (last == "分母") {
        if (s.subAction == "数分") {
            takeRoot(s, s.entry);
            s.subAction = "数根";
        } else {
            takeRoot(s, s.accumulator);
            s.subAction = "等根";
        }
    }
    s.lastAction = "根号";
}

void fraction(CalcState& s) {
    if (beginKeyAtRest(s)) return;
    const std::string last = s.lastAction;
    if (last == "分母") {
        undoFraction(s);
        return;
    }
    if (last == "数字" || last == "退位" || last == "调M" || last == "调G") {
        takeFraction(s, s.entry);
        s.subAction = "数分";
    } else if (last == "根号") {
        if (s.subAction == "数根") {
            takeFraction(s, s.entry);
        } else if (s.subAction == "等根") {
            takeFraction(s, s.accumulator);
            suspendOperation(s);
        }
    } else {
        static const std::pair<const char*, const char*> kOnResult[] = {
            {"运算", "运分"}, {"等于", "等分"}, {"百分", "百分"},
            {"M加", "M加分"}, {"M减", "M减分"},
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
    s.lastAction = "分母";
}

void nextNumerator(CalcState& s) {
    s.stepMark = "空";
    s.rawCaptured = 0;
    const int current = s.numerator.size() == 1 ? s.numerator[0] - '0' : 0;
    s.numerator = std::to_string(current >= 1 && current <= 8 ? current + 1 : 1);
    if (s.lastAction == "启动") {
        s.displayText = "0.";
    } else if (s.lastAction == "分母") {
        // Every fraction on show follows the new numerator, whichever number it was taken of.
        const std::string& sub = s.subAction;
        std::string* target = nullptr;
        if (sub == "数分" || sub == "数根") {
            target = &s.entry;
        } else if (sub == "运分" || sub == "等分" || sub == "百分" || sub == "等根" ||
                   sub == "M加分" || sub == "M减分") {
            target = &s.accumulator;
        }
        if (target != nullptr) {
            *target = toText(toNumber(s.numerator) / toNumber(s.fractionBase));
            s.displayText = *target;
        }
    }
    s.symbolHint = "分子";
}

}  // namespace cenke::ops
