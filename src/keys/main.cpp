// cenke-keys: replays calculator keys and prints what the labels show after each one.
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "key_replay.h"
#include "key_tokens.h"

int main(int argc, char** argv) {
    using namespace cenke::keys;
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseArguments(args);
    if (!parsed.options) {
        std::cerr << parsed.error << '\n';
        return 2;
    }
    ReplayOptions& options = *parsed.options;
    if (!options.keysGiven) {
        const std::string input{std::istreambuf_iterator<char>(std::cin), {}};
        const std::string error = addKeysFromText(input, options);
        if (!error.empty()) {
            std::cerr << error << '\n';
            return 2;
        }
    }

    KeyReplay replay(options.roundingCaption, options.decimalCaption);
    for (const std::string& key : options.keys) {
        const ReplayStep step = replay.press(key);
        if (options.json) {
            std::cout << jsonLine(step) << '\n';
            continue;
        }
        for (const auto& message : step.messages) std::cout << messageLine(message) << '\n';
        std::cout << textLine(step) << '\n';
    }
    return 0;
}
