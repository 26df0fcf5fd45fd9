#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc_state.h"
#include "messages.h"

namespace cenke {

enum class KeySound { Function, Digit, Clear, Selector, Window };

// Which label the engine's text goes to: the main display, or the conversion page's
// "before" number while the unit converter is open.
enum class TextTarget { None, Display, ConversionBefore };

// Everything one key press changes outside the engine. The keypad, the keyboard shortcuts and
// the key-replay tool all run the key through runKeyButton, so they cannot drift apart.
struct KeyButtonResult {
    TextTarget target = TextTarget::None;
    std::string text;
    bool stepRecorded = false;
    std::optional<std::string> symbol;
    std::optional<std::string> hint;
    std::optional<std::string> roundingCaption;   // caption of `舍入`
    std::optional<std::string> decimalCaption;    // caption of `位数`
    std::optional<std::string> numeratorCaption;  // caption of `子`
    std::optional<std::string> conversionAfter;   // new text of `换算后标签`
    bool refreshConversion = false;
};

// The keys a button can send: every KeyText plus "AC" and "CE".
bool isButtonKey(std::string_view key);

// The sound a key plays when key sounds are on.
KeySound soundForKey(std::string_view key);

// Runs the engine part of the key-button handler: the engine call (pressKey, allClear or
// clearEntry), the step record, and the label and caption texts, in the handler's order.
// conversionMode is 0 for the main display and 1 while the converter is open; any other
// value runs only the caption step.
KeyButtonResult runKeyButton(CalcState& s, std::string_view key, int conversionMode,
                             MessageSink& messages);

}  // namespace cenke
