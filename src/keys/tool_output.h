#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/messages.h"
#include "session/session.h"

namespace cenke::keys {

std::string dialogName(DialogKind dialog);

// One tab-separated line: key, display, symbol, hint; in conversion mode key, the value to
// convert, its unit, the converted value, its unit.
std::string textLine(std::string_view key, const Session& session);
// The line printed before a key's line for each message it raised.
std::string messageLine(const EngineMessage& message);
// One JSON object on one line: the labels, the captions, the messages and every state field;
// in conversion mode also the two rows and their units.
// What --capital prints: one line per amount and a note for each one rounded to 分; or, for the
// first text that is no amount or too large, only the error.
struct CapitalLines {
    std::vector<std::string> lines;
    std::vector<std::string> notes;
    std::string error;
};
CapitalLines capitalLines(const std::vector<std::string>& amounts);

std::string jsonLine(std::string_view key, const Session& session,
                     const std::vector<EngineMessage>& messages);

}  // namespace cenke::keys
