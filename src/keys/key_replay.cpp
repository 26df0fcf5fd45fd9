/*
 * Runs keys through the engine one at a time and formats each outcome as text or JSON. KeyReplay
 * holds the engine state and the labels, both carried from press to press, and press returns a
 * copy of the labels, which textLine and jsonLine then print without touching the replay.
 */
#include "key_replay.h"

#include <nlohmann/json.hpp>

#include "engine.h"
#include "key_button.h"
#include "rounding.h"

namespace cenke::keys {

KeyReplay::KeyReplay(std::string_view roundingCaption, std::string_view decimalCaption) {
    labels_.display = resetEngine(state_);
    // As the settings load does: the caption first, then the code behind it.
    labels_.roundingCaption = std::string(roundingCaption);
    labels_.decimalCaption = std::string(decimalCaption);
    labels_.numeratorCaption = numeratorCaption(state_);
    state_.roundingMode = roundingCodeForCaption(roundingCaption);
    state_.decimalSetting = decimalCodeForCaption(decimalCaption);
}

// The key, display, messages and state are replaced at each press. The other labels change only
// when the result carries a value, so a symbol set by one key stays until a later key sets
// another.
ReplayStep KeyReplay::press(std::string_view key) {
    Recorder recorder;
    const KeyButtonResult result = runKeyButton(state_, key, 0, recorder);
    labels_.key = std::string(key);
    labels_.display = result.text;
    if (result.symbol) labels_.symbol = *result.symbol;
    if (result.hint) labels_.hint = *result.hint;
    if (result.roundingCaption) labels_.roundingCaption = *result.roundingCaption;
    if (result.decimalCaption) labels_.decimalCaption = *result.decimalCaption;
    if (result.numeratorCaption) labels_.numeratorCaption = *result.numeratorCaption;
    labels_.messages = std::move(recorder.messages);
    // Copied after the key has run, so the step shows the state the key left behind.
    labels_.state = state_;
    return labels_;
}

std::string dialogName(DialogKind dialog) {
    return dialog == DialogKind::Skinned ? "MessageDialog" : "standard";
}

// Fields are joined by tabs without escaping.
std::string textLine(const ReplayStep& step) {
    return step.key + "\t" + step.display + "\t" + step.symbol + "\t" + step.hint;
}

// The leading "!" column tells a message from a key's line.
std::string messageLine(const EngineMessage& message) {
    return "!\t" + message.title + "\t" + message.text + "\t" + dialogName(message.dialog);
}

std::string jsonLine(const ReplayStep& step) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    // The ordered object keeps the fields in the order forEachField visits them.
    forEachField(step.state, [&](const char* name, const auto& value) { state[name] = value; });
    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (const EngineMessage& m : step.messages) {
        messages.push_back(
            {{"title", m.title}, {"text", m.text}, {"dialog", dialogName(m.dialog)}});
    }
    const nlohmann::ordered_json line = {
        {"key", step.key},
        {"display", step.display},
        {"symbol", step.symbol},
        {"hint", step.hint},
        {"captions",
         {{"舍入", step.roundingCaption},
          {"位数", step.decimalCaption},
          {"子", step.numeratorCaption}}},
        {"messages", messages},
        {"state", state},
    };
    // Replace, not throw, should a text ever hold invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace cenke::keys
