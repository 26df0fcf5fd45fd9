#pragma once

#include <vector>

namespace cenke {

// What a key refused. The engine names the kind only; the session decides what the user sees.
enum class EngineError {
    DivisionByZero,    // a divisor in the zero band or no number at all
    ReciprocalOfZero,  // "a ÷ ＝" or "a ÷ M＋" with a running result of zero
};

// Supplied by the caller of the engine. Called synchronously, before the key operation
// goes on, so a desktop program can show a modal dialog right there.
class ErrorSink {
  public:
    virtual ~ErrorSink() = default;
    virtual void report(EngineError error) = 0;
};

// For callers that have nowhere to report errors.
class IgnoreErrors final : public ErrorSink {
  public:
    void report(EngineError) override {}
};

// Keeps every error, for callers that look at them later (tools, tests).
class ErrorLog final : public ErrorSink {
  public:
    void report(EngineError error) override { errors.push_back(error); }
    std::vector<EngineError> errors;
};

}  // namespace cenke
