#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calc_state.h"
#include "engine/engine_errors.h"
#include "engine/key_table.h"

namespace cenke {

// Where the keys' results go: the calculator's display, or the unit converter's "before" row
// (while the converter is open).
enum class DisplayMode { Calculator, Converter };

// Which label the engine's text goes to.
enum class TextTarget { Display, ConversionBefore };

// Everything one key press changes outside the engine state.
struct KeyButtonResult {
    TextTarget target = TextTarget::Display;
    std::string text;
    std::optional<std::string_view> symbol;       // see symbolText
    std::optional<std::string_view> hint;         // see hintText
    std::optional<std::string> roundingCaption;   // caption of `舍入`
    std::optional<std::string> decimalCaption;    // caption of `位数`
    std::optional<std::string> numeratorCaption;  // caption of `子`
    std::optional<std::string> conversionAfter;   // new text of `换算后标签`
};

// The keys a button can send: every KeyText plus "AC" and "CE".
bool isButtonKey(std::string_view key);

// The sound a key plays when key sounds are on.
KeySound soundForKey(std::string_view key);

// The engine part of the key-button handler: the engine call (pressKey, allClear or
// clearEntry), the step record, and the label and caption texts, in the handler's order.
// A text that is no button key changes nothing.
KeyButtonResult runKeyButton(CalcState& s, std::string_view key, DisplayMode mode,
                             ErrorSink& errors);
// The same for a key already found in the key table.
KeyButtonResult runKeyButton(CalcState& s, const KeyInfo& key, DisplayMode mode, ErrorSink& errors);

}  // namespace cenke
