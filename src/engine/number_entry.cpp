#include "engine/build_settings.h"
#include "engine/key_ops.h"
#include "engine/number_text.h"
#include "engine/vocabulary.h"

namespace cenke::ops {

namespace {

// Clears what the previous key left so that this key starts a new number, or a new
// calculation, as the previous key requires.
void prepareForNumber(CalcState& s) {
    const LastAction last = s.lastAction;
    if (last == LastAction::Operator) {
        s.entry.clear();
        s.constantMark = ConstantMark::None;
    } else if (last == LastAction::Equals) {
        if (s.operatorSymbol == s.previousOperatorSymbol) {
            s.constantOperand = s.accumulator;
            s.constantMark = ConstantMark::Armed;
        }
        startAfresh(s);
        s.entry.clear();
        s.subAction = SubAction::None;
    } else if (last == LastAction::Percent || last == LastAction::MemoryAdd ||
               last == LastAction::MemorySubtract) {
        startAfresh(s);
        s.entry.clear();
    } else if (last == LastAction::Root) {
        if (s.subAction == SubAction::RootOfResult) {
            startAfresh(s);
            s.entry.clear();
        } else if (s.subAction == SubAction::RootOfEntry) {
            s.entry.clear();
        }
        s.subAction = SubAction::None;
    } else if (last == LastAction::Fraction) {
        if (s.subAction == SubAction::FractionOfEntry) {
            s.entry.clear();
        } else {
            // The fraction key has already set the waiting operation aside.
            s.loadAccumulator = true;
            s.accumulator.clear();
            s.entry.clear();
        }
        s.fractionBase.clear();
        s.subAction = SubAction::None;
    } else if (last == LastAction::MemoryRecall) {
        s.entry.clear();
        s.subAction = SubAction::None;
    } else if (last == LastAction::GrandTotalRecall) {
        s.entry.clear();
    }
}

void appendKey(CalcState& s, std::string_view key, bool fractionRules) {
    std::string& e = s.entry;
    const std::size_t length = e.size();
    if (key == "0") {
        if (e.empty()) {
            e = "0.";
        } else if (length <= 19) {
            e += '0';
        }
    } else if (key == "00") {
        if (e == "0") return;
        if (e.empty()) {
            e = "0.";
        } else if (length <= 18) {
            e += "00";
        } else if (length == 19) {
            e += '0';
        }
    } else if (key == ".") {
        if (e.empty()) {
            e = "0.";
        } else if (length <= 19) {
            if (e.find('.') == std::string::npos) {
                e += '.';
            } else if (fractionRules && e == build::kEasterEggFirstTrigger) {
                e += '.';
            }
        }
    } else if (length <= 19) {  // "1".."9"
        if (e == "0") return;
        e += key;
        if (fractionRules && e == build::kEasterEggSecondTrigger) e = build::kAuthorCredit;
    }
}

}  // namespace

bool isEditable(std::string_view entry) {
    if (entry.empty() || isKeyedNumber(entry)) return true;
    const std::string_view egg = build::kEasterEggSecondTrigger;
    const std::size_t firstTriggerLength = std::string_view(build::kEasterEggFirstTrigger).size();
    return entry.size() > firstTriggerLength && egg.substr(0, entry.size()) == entry;
}

void numberEntry(CalcState& s, std::string_view key) {
    s.exStep = ExStep::Idle;
    s.stepMark = StepKind::None;
    s.rawCaptured = false;
    prepareForNumber(s);
    // A number that was not keyed (an exponent form, "inf", "nan", the author credit brought
    // back by 1/x or EX) takes no more digits: the key starts a new number.
    if (!isEditable(s.entry)) s.entry.clear();

    const std::string before = s.entry;
    const std::size_t length = s.entry.size();
    const std::size_t point = s.entry.find('.');
    if (point == std::string::npos) {
        const std::size_t limit = key == "." ? 13 : 12;
        if (length <= limit) appendKey(s, key, false);
    } else if (point + 1 >= 2 && point + 1 <= 14) {
        appendKey(s, key, true);
    }
    // After the easter egg's second point only its own digits are taken.
    if (s.entry != build::kAuthorCredit && !isEditable(s.entry)) s.entry = before;

    s.lastAction = LastAction::Number;
    s.displayText = s.entry;
}

}  // namespace cenke::ops
