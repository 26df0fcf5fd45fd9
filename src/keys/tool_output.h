#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messages.h"
#include "session.h"

namespace cenke::keys {

std::string dialogName(DialogKind dialog);

// One tab-separated line: key, display, symbol, hint; in conversion mode key, the value to
// convert, its unit, the converted value, its unit.
std::string textLine(std::string_view key, const Session& session);
// The line printed before a key's line for each message it raised.
std::string messageLine(const EngineMessage& message);
// One JSON object on one line: the labels, the captions, the messages and every state field;
// in conversion mode also the two rows and their units.
std::string jsonLine(std::string_view key, const Session& session,
                     const std::vector<EngineMessage>& messages);

}  // namespace cenke::keys
