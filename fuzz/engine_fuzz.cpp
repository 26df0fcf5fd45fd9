// libFuzzer target for the calculator engine. The first byte of an input picks the two
// selectors (rounding mode and decimal setting), every further byte one key of the keypad's
// whole vocabulary; the keys run through runKeyButton in main mode, as the keypad runs them.
// After every key the engine must leave texts the calculator can show and read back, and
// state fields within their listed values; any breach aborts with the key and the state.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/build_settings.h"
#include "engine/calc_state.h"
#include "engine/engine.h"
#include "engine/key_button.h"
#include "engine/number_text.h"
#include "engine/utf8.h"
#include "engine/vocabulary.h"

namespace {

using namespace cenke;

class Recorder final : public ErrorSink {
  public:
    void report(EngineError) override { refused = true; }
    bool refused = false;  // the latest key refused a division
};

struct Context {
    std::string_view key;
    const CalcState* state = nullptr;
    const KeyButtonResult* result = nullptr;
};

[[noreturn]] void fail(const Context& c, const std::string& what) {
    std::fprintf(stderr, "engine_fuzz: after key \"%.*s\": %s\n", static_cast<int>(c.key.size()),
                 c.key.data(), what.c_str());
    if (c.result != nullptr) {
        const std::string symbol(c.result->symbol.value_or("-"));
        const std::string hint(c.result->hint.value_or("-"));
        std::fprintf(stderr, "  display \"%s\" symbol \"%s\" hint \"%s\"\n", c.result->text.c_str(),
                     symbol.c_str(), hint.c_str());
    }
    forEachField(*c.state, [](const char* name, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
            std::fprintf(stderr, "  %s = %d\n", name, value);
        } else {
            std::fprintf(stderr, "  %s = \"%s\"\n", name, value.c_str());
        }
    });
    std::abort();
}

void require(bool ok, const Context& c, const std::string& what) {
    if (!ok) fail(c, what);
}

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> values) {
    for (std::string_view v : values) {
        if (v == text) return true;
    }
    return false;
}

// The easter egg: the text after its second point, and the credit it ends in.
bool isEasterEggText(std::string_view text) {
    const std::string_view first = build::kEasterEggFirstTrigger;
    const std::string_view second = build::kEasterEggSecondTrigger;
    if (text == build::kAuthorCredit) return true;
    return text.size() > first.size() && text.size() < second.size() &&
           second.substr(0, text.size()) == text;
}

bool isNegativeZero(std::string_view text) {
    return !text.empty() && text.front() == '-' && isNumberText(text) && toNumber(text) == 0.0;
}

bool isEntryKey(std::string_view key) {
    return isOneOf(key, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "."});
}

// Texts that hold a value: empty (no value) or a number text that fits the display.
void requireValue(const Context& c, const char* field, const std::string& text) {
    if (text.empty()) return;
    require(isNumberText(text), c, std::string(field) + " is no number text");
    require(text.size() <= static_cast<std::size_t>(kMaxDisplayLength), c,
            std::string(field) + " is longer than the display");
    require(!isNegativeZero(text), c, std::string(field) + " is a negative zero");
}

// Texts that hold a keyed number: as above, or a stage of the easter egg; a typed "-0.000"
// stays as typed.
void requireEntry(const Context& c, const char* field, const std::string& text) {
    if (text.empty() || isEasterEggText(text)) return;
    require(isNumberText(text), c, std::string(field) + " is no number text");
    require(text.size() <= static_cast<std::size_t>(kMaxDisplayLength), c,
            std::string(field) + " is longer than the display");
}

void checkDisplay(const Context& c, const std::string& previousEntry) {
    const CalcState& s = *c.state;
    const std::string& shown = c.result->text;
    require(shown == s.displayText, c, "the key returned another text than displayText");
    if (shown.empty()) {
        // Backspace may empty the number being edited; nothing else shows an empty text.
        require(s.entry.empty() && s.lastAction == LastAction::Backspace, c, "empty display");
        return;
    }
    if (isEasterEggText(shown)) {
        require(shown == s.entry, c, "easter egg text shown outside the entry");
        return;
    }
    require(isNumberText(shown), c, "display is no number text");
    require(shown.size() <= static_cast<std::size_t>(kMaxDisplayLength), c,
            "display is longer than kMaxDisplayLength");
    if (isNonFiniteText(shown)) {
        // Only a key that calculates or recalls a value shows inf or nan; backspace only when
        // it brings back the running result.
        require(!isEntryKey(c.key) && c.key != "AC" && c.key != "CE", c,
                "inf or nan shown by a number or clear key");
        if (c.key == "→") require(shown == s.accumulator, c, "backspace shows inf or nan");
    }
    if (isNegativeZero(shown)) {
        require(shown == s.entry &&
                    (s.lastAction == LastAction::Number || s.lastAction == LastAction::Backspace),
                c, "negative zero shown outside a number being keyed");
    }
    if (isEntryKey(c.key) && s.entry != previousEntry) {
        require(s.entry.size() <= static_cast<std::size_t>(kMaxKeyedLength), c,
                "a number key made the entry longer than 20 bytes");
    }
}

void checkLabels(const Context& c) {
    const KeyButtonResult& r = *c.result;
    const auto check = [&c](std::string_view label) {
        require(isValidUtf8(label), c, "label is no valid UTF-8");
        // Two totals of at most a display's length each, and their marks.
        require(gbkLength(label) <= 2 * kMaxDisplayLength + 8, c, "label too long");
    };
    if (r.symbol) check(*r.symbol);
    if (r.hint) check(*r.hint);
    for (const auto* label : {&r.roundingCaption, &r.decimalCaption, &r.numeratorCaption})
        if (label->has_value()) check(**label);
}

// An enum value within its listed values (a cast from a bad number would not be).
template <typename E>
bool isListed(E value) {
    return static_cast<std::size_t>(value) < stateValueCount<E>();
}

void checkFields(const Context& c) {
    const CalcState& s = *c.state;
    const std::initializer_list<std::string_view> kOperators = {"0", "＋", "－", "×", "÷"};
    // Operator keys, and what the step record keeps beside them: "%" for a percent step,
    // whether recorded or redone by EX.
    const std::initializer_list<std::string_view> kStepOperators = {"",  "0", "＋", "－",
                                                                    "×", "÷", "＝", "%"};
    require(isListed(s.lastAction), c, "lastAction");
    require(isListed(s.subAction), c, "subAction");
    require(static_cast<int>(s.pendingOp) >= 0 && static_cast<int>(s.pendingOp) <= 4, c,
            "pendingOp");
    require(isOneOf(s.operatorSymbol, kOperators), c, "operatorSymbol");
    require(isOneOf(s.previousOperatorSymbol, kOperators), c, "previousOperatorSymbol");
    require(isOneOf(s.lastOperatorKey, kStepOperators), c, "lastOperatorKey");
    require(isListed(s.constantMark), c, "constantMark");
    require(isOneOf(s.numerator, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}), c, "numerator");
    require(isOneOf(s.savedOperatorSymbol, {"", "＋", "－", "×", "÷"}), c, "savedOperatorSymbol");
    require(isListed(s.symbolHint), c, "symbolHint");
    require(isListed(s.memoryMark), c, "memoryMark");
    require(isListed(s.decimalSetting), c, "decimalSetting");
    require(isListed(s.roundingMode), c, "roundingMode");
    require(isListed(s.percentMark), c, "percentMark");
    require(isListed(s.stepMark), c, "stepMark");
    require(isOneOf(s.stepOperator, kStepOperators), c, "stepOperator");
    require(isOneOf(s.priorStepOperator, kStepOperators), c, "priorStepOperator");
    require(s.exStep >= ExStep::Idle && s.exStep <= ExStep::Percent, c, "exStep");
    require(isOneOf(s.exSavedOperator, kStepOperators), c, "exSavedOperator");
    if (s.rawCaptured) {
        const auto point = s.rawResult.find('.');
        require(s.rawLength == static_cast<int>(s.rawResult.size()), c, "rawLength");
        require(s.rawPointPos == (point == std::string::npos ? -1 : static_cast<int>(point) + 1), c,
                "rawPointPos");
    }

    requireEntry(c, "entry", s.entry);
    requireEntry(c, "exSavedEntry", s.exSavedEntry);
    requireEntry(c, "fractionBase", s.fractionBase);
    requireValue(c, "accumulator", s.accumulator);
    requireValue(c, "memory", s.memory);
    requireValue(c, "grandTotal", s.grandTotal);
    requireValue(c, "constantOperand", s.constantOperand);
    requireValue(c, "rawResult", s.rawResult);
    requireValue(c, "roundedText", s.roundedText);
    requireValue(c, "stepResult", s.stepResult);
    requireValue(c, "priorStepResult", s.priorStepResult);
    requireValue(c, "exSavedAccumulator", s.exSavedAccumulator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    CalcState state;
    resetEngine(state);
    // The settings store loads both selectors after the reset, as at start.
    constexpr std::size_t kModes = stateValueCount<RoundingMode>();
    state.roundingMode = static_cast<RoundingMode>(data[0] % kModes);
    state.decimalSetting =
        static_cast<DecimalSetting>((data[0] / kModes) % stateValueCount<DecimalSetting>());

    Recorder messages;
    for (std::size_t i = 1; i < size; ++i) {
        // The key table holds every key a button can send, AC and CE last.
        const std::string_view key = kKeys[data[i] % kKeys.size()].text;
        const std::string previousEntry = state.entry;
        const std::string previousMemory = state.memory;
        const std::string previousGrandTotal = state.grandTotal;
        messages.refused = false;
        const KeyButtonResult result = runKeyButton(state, key, DisplayMode::Calculator, messages);
        const Context c{key, &state, &result};
        require(result.target == TextTarget::Display, c, "key did not reach the display");
        if (messages.refused) {
            require(state.memory == previousMemory, c, "a refused division changed the memory");
            require(state.grandTotal == previousGrandTotal, c,
                    "a refused division changed the grand total");
        }
        checkDisplay(c, previousEntry);
        checkLabels(c);
        checkFields(c);
    }
    return 0;
}

// The vocabulary must be exactly the keys a button can send.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const KeyInfo& info : kKeys) {
        const std::string_view key = info.text;
        if (!isButtonKey(key)) {
            std::fprintf(stderr, "engine_fuzz: \"%.*s\" is no button key\n",
                         static_cast<int>(key.size()), key.data());
            std::abort();
        }
    }
    return 0;
}
