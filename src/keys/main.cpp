// cenke-keys: replays calculator keys and prints what the labels show after each one.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/build_settings.h"
#include "keys/converter_start.h"
#include "keys/token_reader.h"
#include "keys/tool_options.h"
#include "keys/tool_output.h"
#include "session/key_tokens.h"
#include "session/session.h"
#include "tape/tape_store.h"

namespace {

using namespace cenke;
using namespace cenke::keys;

// Writes to standard output and remembers the first failure (full disk, closed pipe).
class Output {
  public:
    void line(const std::string& text) {
        if (failed_) return;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fputc('\n', stdout) == EOF) {
            failed_ = true;
        }
    }
    bool finish() {
        if (!failed_ && std::fflush(stdout) != 0) failed_ = true;
        return !failed_;
    }
    bool failed() const { return failed_; }

  private:
    bool failed_ = false;
};

class Replay {
  public:
    Replay(const ReplayOptions& options, Output& out)
        : json_(options.json), keyLines_(!options.tapeOnly), out_(out) {
        // The output depends on the keys alone: no dated heading.
        session_.setRunHeadings(false);
        session_.setSelectorCaptions(options.roundingCaption, options.decimalCaption);
        if (options.convert) startConverter(session_, options.convert->choice);
        // The tape alone is printed as it grows; after the key lines it is kept until the end,
        // every line of it (the session's own tape keeps only the newest).
        const bool printTape = options.tapeOnly || options.tape;
        const bool keepKeyed = !options.corrections.empty();
        session_.tape().setListener([this, printTape, keepKeyed](const tape::TapeLine& l) {
            if (keepKeyed && !correcting_ && l.keyedNumber > 0) keyedLines_.push_back(l);
            if (!printTape) return;
            if (keyLines_) {
                tapeLines_.push_back(l.printed);
            } else {
                out_.line(l.printed);
            }
        });
    }

    // Corrects the option's keyed number; the error text when it names none.
    std::string correct(const CorrectionOption& option) {
        if (option.number > keyedLines_.size()) {
            return "cenke-keys: --correct " + std::to_string(option.number) + ": the keys typed " +
                   std::to_string(keyedLines_.size()) + " number(s) that a key took";
        }
        correcting_ = true;
        const Session::Correction done =
            session_.correct(keyedLines_[option.number - 1], option.value);
        if (!done.applied)
            return "cenke-keys: --correct " + std::to_string(option.number) + ": " + done.notice;
        printKeyLine("更正");
        return {};
    }

    void printTape() {
        for (const std::string& line : tapeLines_) out_.line(line);
        tapeLines_.clear();
    }

    void press(const std::string& key) {
        log_.messages.clear();
        session_.press(key, log_);
        printKeyLine(key);
    }

  private:
    void printKeyLine(const std::string& key) {
        if (!keyLines_) return;
        if (json_) {
            out_.line(jsonLine(key, session_, log_.messages));
            return;
        }
        for (const auto& message : log_.messages) out_.line(messageLine(message));
        out_.line(textLine(key, session_));
    }

    // Every calculation of a replay stays correctable: its tape holds as many lines as the tape
    // file does, not only those a window would show.
    Session session_{tape::stampLocalTime, tape::TapeStoreOptions{}.maxLines};
    MessageLog log_;
    bool json_;
    bool keyLines_;
    Output& out_;
    std::vector<std::string> tapeLines_;
    std::vector<tape::TapeLine> keyedLines_;  // the numbers the keys typed, in tape order
    bool correcting_ = false;
};

// Applies the corrections after the keys; false (with the message given) when one fails.
bool applyCorrections(const ReplayOptions& options, Replay& replay, Output& out) {
    for (const CorrectionOption& option : options.corrections) {
        const std::string error = replay.correct(option);
        if (!error.empty()) {
            out.finish();
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
    }
    return true;
}

int writeFailure() {
    std::fprintf(stderr, "cenke-keys: cannot write the output: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe is a write error to report, not a reason to die silently.
    std::signal(SIGPIPE, SIG_IGN);
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);

    const std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseArguments(args);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const ReplayOptions& options = *parsed.options;
    Output out;
    if (options.help || options.version) {
        out.line(options.help ? usageText() : std::string("cenke-keys ") + build::kVersion);
        return out.finish() ? 0 : writeFailure();
    }
    if (options.units) {
        for (const std::string& line : conversion::unitListingLines()) out.line(line);
        return out.finish() ? 0 : writeFailure();
    }

    if (options.capital) {
        const CapitalLines capital = capitalLines(options.amounts);
        if (!capital.error.empty()) {
            std::fprintf(stderr, "%s\n", capital.error.c_str());
            return 2;
        }
        for (const std::string& note : capital.notes) std::fprintf(stderr, "%s\n", note.c_str());
        for (const std::string& line : capital.lines) out.line(line);
        return out.finish() ? 0 : writeFailure();
    }

    Replay replay(options, out);
    if (options.keysGiven) {
        for (const std::string& key : options.keys) {
            replay.press(key);
            if (out.failed()) break;
        }
        if (!applyCorrections(options, replay, out)) return 2;
        replay.printTape();
        return out.finish() ? 0 : writeFailure();
    }

    // Keys from standard input run as they arrive, so any amount of input fits in memory.
    TokenReader reader(STDIN_FILENO);
    while (const auto token = reader.next()) {
        const auto keys = keysForToken(*token);
        if (!keys) {
            out.finish();
            std::fprintf(stderr, "%s\n", unknownKeyMessage(*token).c_str());
            return 2;
        }
        for (const std::string& key : *keys) replay.press(key);
        if (out.failed()) break;
    }
    if (reader.failed()) {
        out.finish();
        std::fprintf(stderr, "cenke-keys: cannot read the standard input: %s\n",
                     std::strerror(reader.error()));
        return 2;
    }
    if (!applyCorrections(options, replay, out)) return 2;
    replay.printTape();
    return out.finish() ? 0 : writeFailure();
}
