#pragma once

#include <string>
#include <vector>

#include "engine/engine_errors.h"

namespace cenke {

// Which dialog a message asks for: the calculator's own skinned MessageDialog, or the
// toolkit's standard message box (used for the reciprocal of a zero accumulator).
enum class DialogKind { Skinned, Standard };

struct EngineMessage {
    std::string title;
    std::string text;
    DialogKind dialog = DialogKind::Skinned;

    bool operator==(const EngineMessage&) const = default;
};

inline constexpr const char* kDivideByZeroTitle = "错误！";
inline constexpr const char* kDivideByZeroText = "注意！被除数不能为0！";

// What the user sees for an error the engine reported.
EngineMessage messageFor(EngineError error);

// Supplied by the caller of the session. Called synchronously, before the key operation
// goes on, so a desktop program can show a modal dialog right there.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const EngineMessage& message) = 0;
};

// For callers that have nowhere to show messages.
class IgnoreMessages final : public MessageSink {
  public:
    void showMessage(const EngineMessage&) override {}
};

// Keeps every message, for callers that show them later (tools, tests).
class MessageLog final : public MessageSink {
  public:
    void showMessage(const EngineMessage& message) override { messages.push_back(message); }
    std::vector<EngineMessage> messages;
};

}  // namespace cenke
