/*
 * Runs one key against the calculator state and collects the texts that the labels must then show.
 * The key's table row steers everything: its family picks the engine call and the captions, its
 * flags the step record and the symbol and hint texts. The engine call comes first because the
 * later steps read the state it leaves behind.
 */
#include "engine/key_button.h"

#include "engine/engine.h"
#include "engine/rounding.h"

namespace cenke {

namespace {

std::string runEngine(CalcState& s, const KeyInfo& key, ErrorSink& errors) {
    // The clear keys are handled here because pressKey does not know them.
    if (key.family == KeyFamily::AllClear) return allClear(s);
    if (key.family == KeyFamily::ClearEntry) return clearEntry(s);
    return pressKey(s, key, errors);
}

}  // namespace

bool isButtonKey(std::string_view key) {
    return findKey(key) != nullptr;
}

KeySound soundForKey(std::string_view key) {
    const KeyInfo* info = findKey(key);
    return info != nullptr ? info->sound : KeySound::Function;
}

KeyButtonResult runKeyButton(CalcState& s, std::string_view keyText, DisplayMode mode,
                             ErrorSink& errors) {
    const KeyInfo* key = findKey(keyText);
    if (key == nullptr) {
        KeyButtonResult result;
        // The text already on show is handed back, so a caller that writes it out changes nothing.
        result.text = s.displayText;
        return result;
    }
    return runKeyButton(s, *key, mode, errors);
}

KeyButtonResult runKeyButton(CalcState& s, const KeyInfo& key, DisplayMode mode,
                             ErrorSink& errors) {
    // An optional left unset means that its label keeps its present text.
    KeyButtonResult result;
    const bool converter = mode == DisplayMode::Converter;
    result.text = runEngine(s, key, errors);
    result.target = converter ? TextTarget::ConversionBefore : TextTarget::Display;
    // Steps are recorded in both display modes.
    if (key.recordsStep) recordStep(s);
    if (!converter) {
        if (key.setsSymbol) result.symbol = symbolText(s);
        if (key.setsHint) result.hint = hintText(s);
    } else {
        // The converter's rows have no symbol or hint of their own; only equals still
        // writes them (out of view) and adds its result to the grand total.
        if (key.family == KeyFamily::Equals) {
            result.symbol = symbolText(s);
            result.hint = hintText(s);
        }
        if (key.family == KeyFamily::AllClear || key.family == KeyFamily::ClearEntry) {
            // The key's own text goes to the "before" row, so the row after it needs its zero
            // separately.
            result.conversionAfter = "0.";
        }
    }
    // Read after the engine call, so the caption names the newly selected setting.
    if (key.family == KeyFamily::Decimals) result.decimalCaption = decimalCaption(s.decimalSetting);
    if (key.family == KeyFamily::Rounding) result.roundingCaption = roundingCaption(s.roundingMode);
    if (key.family == KeyFamily::Numerator) result.numeratorCaption = numeratorCaption(s);
    return result;
}

}  // namespace cenke
