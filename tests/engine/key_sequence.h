#pragma once

// Replays a space-separated key sequence ("12.5 + 3 =") through the key-button sequence,
// as the keypad would, and keeps what the labels show afterwards.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "session/key_tokens.h"
#include "session/session.h"

namespace cenke::testing {

struct Selectors {
    const char* rounding = "5/4";
    const char* decimals = "F";
};

// What the labels and the engine held after one key.
struct Step {
    std::string key;
    std::string display;
    std::string symbol;
    std::string hint;
    std::string roundingCaption;
    std::string decimalCaption;
    std::string numeratorCaption;
    std::vector<EngineMessage> messages;
    CalcState state;
};

struct Replayed {
    std::vector<Step> steps;
    const Step& last() const { return steps.back(); }
    std::vector<EngineMessage> messages() const {
        std::vector<EngineMessage> all;
        for (const auto& step : steps)
            all.insert(all.end(), step.messages.begin(), step.messages.end());
        return all;
    }
    // The displays after each key, space-separated: handy for repeated-key checks.
    std::string displays() const {
        std::string text;
        for (const auto& step : steps) text += (text.empty() ? "" : " ") + step.display;
        return text;
    }
};

inline Replayed replay(const std::string& sequence, Selectors selectors = {}) {
    Session session;
    session.setSelectorCaptions(selectors.rounding, selectors.decimals);
    Replayed result;
    std::istringstream in(sequence);
    std::string token;
    while (in >> token) {
        const auto keyList = keysForToken(token);
        if (!keyList) {
            ADD_FAILURE() << "no key for token '" << token << "'";
            continue;
        }
        for (const auto& key : *keyList) {
            MessageLog log;
            session.press(key, log);
            const Labels& l = session.labels();
            result.steps.push_back({key, l.display, l.symbol, l.hint, l.roundingCaption,
                                    l.decimalCaption, l.numeratorCaption, log.messages,
                                    session.state()});
        }
    }
    if (result.steps.empty()) ADD_FAILURE() << "no keys in '" << sequence << "'";
    return result;
}

// The value of a CalcState field by its name, ints as decimal text.
inline std::string fieldValue(const CalcState& s, const std::string& name) {
    std::string found = "<no field " + name + ">";
    forEachField(s, [&](const char* field, const auto& value) {
        if (name != field) return;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
            found = std::to_string(value);
        } else {
            found = value;
        }
    });
    return found;
}

}  // namespace cenke::testing
