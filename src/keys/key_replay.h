#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc_state.h"
#include "messages.h"

namespace cenke::keys {

// What the calculator's labels and captions show after one key, as a person would see them.
struct ReplayStep {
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

// Feeds keys through the key-button sequence in main mode, keeping the label texts that a
// key leaves alone, as the desktop program's labels do.
class KeyReplay {
  public:
    // Starts from a reset engine with the two selectors set from their captions.
    KeyReplay(std::string_view roundingCaption, std::string_view decimalCaption);

    ReplayStep press(std::string_view key);

  private:
    class Recorder : public MessageSink {
      public:
        void showMessage(const EngineMessage& message) override { messages.push_back(message); }
        std::vector<EngineMessage> messages;
    };

    CalcState state_;
    ReplayStep labels_;
};

std::string dialogName(DialogKind dialog);

// One tab-separated line: key, display, symbol, hint.
std::string textLine(const ReplayStep& step);
// The line printed before a key's line for each message it raised.
std::string messageLine(const EngineMessage& message);
// One JSON object on one line.
std::string jsonLine(const ReplayStep& step);

}  // namespace cenke::keys
