/*
 * Formats what the tool prints: a text or JSON line for a key, a line for a message, and the
 * amounts in capitals. The key lines are built from the session's labels as they stand at the
 * call, so the key must have been pressed before. Nothing is written here; the caller gets strings
 * and chooses the stream.
 */
#include "keys/tool_output.h"

#include <nlohmann/json.hpp>

#include "session/capital_amount.h"
#include "keys/tool_options.h"

namespace cenke::keys {

std::string dialogName(DialogKind dialog) {
    return dialog == DialogKind::Skinned ? "MessageDialog" : "standard";
}

// The line has five fields in converter mode and four otherwise, so a reader must know the mode to
// split it.
std::string textLine(std::string_view key, const Session& session) {
    const Labels& l = session.labels();
    if (session.mode() == DisplayMode::Converter) {
        return std::string(key) + "\t" + l.conversionBefore + "\t" + l.sourceUnitName + "\t" +
               l.conversionAfter + "\t" + l.targetUnitName;
    }
    return std::string(key) + "\t" + l.display + "\t" + l.symbol + "\t" + l.hint;
}

std::string messageLine(const EngineMessage& message) {
    // The "!" in the first field tells a message from a key's line.
    return "!\t" + message.title + "\t" + message.text + "\t" + dialogName(message.dialog);
}

// All or nothing: the first amount that can't be written returns an error with empty lines and
// notes, dropping those already made, so a bad third amount means the first two are not printed
// either.
CapitalLines capitalLines(const std::vector<std::string>& amounts) {
    CapitalLines out;
    for (const std::string& number : amounts) {
        const CapitalAmount amount = capitalAmount(number);
        const std::string shown = "'" + shownToken(number) + "'";
        switch (amount.status) {
            case CapitalStatus::NotANumber:
                return {{}, {}, "cenke-keys: " + shown + " is not a number"};
            case CapitalStatus::TooLarge:
                return {{},
                        {},
                        "cenke-keys: " + shown + " is too large: more than " +
                            std::to_string(kCapitalMaxWholeDigits) + " digits before the point"};
            case CapitalStatus::Written:
                break;
        }
        out.lines.push_back(amount.text);
        if (amount.rounded)
            out.notes.push_back("cenke-keys: " + shown + " rounded to " + amount.figures);
    }
    return out;
}

std::string jsonLine(std::string_view key, const Session& session,
                     const std::vector<EngineMessage>& messages) {
    // The ordered type keeps fields in the order they are added, so every line lists them alike.
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    forEachField(session.state(),
                 [&](const char* name, const auto& value) { state[name] = value; });
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const EngineMessage& m : messages) {
        // The list of name and value pairs becomes one object in the array.
        shown.push_back({{"title", m.title}, {"text", m.text}, {"dialog", dialogName(m.dialog)}});
    }
    const Labels& l = session.labels();
    nlohmann::ordered_json line = {
        {"key", key},
        {"display", l.display},
        {"symbol", l.symbol},
        {"hint", l.hint},
        {"captions",
         {{"舍入", l.roundingCaption}, {"位数", l.decimalCaption}, {"子", l.numeratorCaption}}},
        {"messages", shown},
        {"state", state},
    };
    if (session.mode() == DisplayMode::Converter) {
        // These four fields exist only in converter mode and come after "state".
        line["before"] = l.conversionBefore;
        line["beforeUnit"] = l.sourceUnitName;
        line["after"] = l.conversionAfter;
        line["afterUnit"] = l.targetUnitName;
    }
    // Replace, not throw, should a text ever hold invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace cenke::keys
