#pragma once

// Drives the engine key by key, as the key-button handler does, and feeds the tape.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/key_button.h"
#include "engine/key_table.h"
#include "engine/rounding.h"
#include "session/messages.h"
#include "tape/tape_model.h"

namespace cenke::tape::testing {

inline constexpr const char* kTestTime = "2026-12-13T21:15:03+08:00";
// Room in memory for every line the long random key streams print, so that they check all of
// them, not only the newest the tape keeps by default.
inline constexpr std::size_t kLongTape = 100000;

// Keeps the texts of the messages the engine's errors show, as the session hands them to the tape.
struct RecordMessages final : ErrorSink {
    void report(EngineError error) override { messages.push_back(messageFor(error).text); }
    std::vector<std::string> messages;
};

// Feeds `model` one key from the whole state before it, as a caller that keeps it would.
inline std::size_t feedKey(TapeModel& model, std::string_view key, const CalcState& before,
                           const CalcState& after, const std::vector<std::string>& messages,
                           std::string_view display) {
    const KeyInfo* info = findKey(key);
    if (info == nullptr) return 0;  // no key prints nothing
    StateBefore fields;
    fields.capture(before);
    return model.feed({*info, fields, after, messages, display, false, before != after});
}

// A plain tape line that holds the number n, taken by the plus key.
inline TapeLine lineNumber(int n) {
    const std::string number = std::to_string(n);
    return {kTestTime, "＋", "＋", number, "", printLine("", number, "＋")};
}

// A test with a fresh folder of its own in dir_, removed afterwards.
class TapeFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cenke-tape-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

// Presses the keys of a space-separated sequence; a token of digits and points ("12.5") is
// keyed character by character, any other token is one key text ("＋", "M＋", "AC").
class TapeDriver {
  public:
    explicit TapeDriver(const char* roundingCaption = "5/4", const char* decimalCaption = "F",
                        std::size_t linesHeld = kLinesHeld)
        : model_(fixedClock(std::string(kTestTime)), linesHeld) {
        resetEngine(state_);
        state_.roundingMode = roundingModeForCaption(roundingCaption).value();
        state_.decimalSetting = decimalSettingForCaption(decimalCaption).value();
    }

    TapeDriver& press(const std::string& sequence) {
        std::istringstream in(sequence);
        std::string token;
        while (in >> token) {
            if (token != "..." && token.find_first_not_of("0123456789.") == std::string::npos) {
                for (char c : token) pressKey(std::string(1, c));
            } else {
                pressKey(token);
            }
        }
        return *this;
    }

    // The printed lines with their padding squeezed to single spaces, joined by " | ";
    // a blank line shows as "".
    std::string squeezed() const {
        std::string all;
        bool first = true;
        for (const TapeLine& line : model_.lines()) {
            if (!first) all += " | ";
            first = false;
            std::istringstream words(line.printed);
            std::string word;
            bool firstWord = true;
            while (words >> word) {
                if (!firstWord) all += ' ';
                firstWord = false;
                all += word;
            }
        }
        return all;
    }

    const TapeModel& model() const { return model_; }
    const CalcState& state() const { return state_; }

  private:
    void pressKey(const std::string& key) {
        const CalcState before = state_;
        RecordMessages recorder;
        const KeyButtonResult result = runKeyButton(state_, key, DisplayMode::Calculator, recorder);
        feedKey(model_, key, before, state_, recorder.messages, result.text);
    }

    CalcState state_;
    TapeModel model_;
};

}  // namespace cenke::tape::testing
