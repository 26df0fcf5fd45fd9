/*
 * Turns command-line words and white-space separated text into the list of calculator keys to
 * replay. keysForToken tries each word as a button, then as an alias, then as a number.
 * parseArguments and addKeysFromText append what it yields to ReplayOptions::keys in the order
 * given, and both stop at the first word that names no key.
 */
#include "key_tokens.h"

#include <sstream>
#include <utility>

#include "key_button.h"
#include "rounding.h"

namespace cenke::keys {

namespace {

constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"+", "＋"},   {"-", "－"},      {"*", "×"},  {"/", "÷"},    {"=", "＝"},   {"%", "％"},
    {"sqrt", "√"}, {"+/-", "＋/－"}, {"<-", "→"}, {"M+", "M＋"}, {"M-", "M－"},
};

// Several characters, digits and at most one point: keyed one character at a time.
std::optional<std::vector<std::string>> numberKeys(std::string_view token) {
    // A single character is left to the button and alias lookups, which keysForToken makes first.
    if (token.size() < 2) return std::nullopt;
    int points = 0;
    for (char c : token) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // "12.5" has one point and becomes the keys 1, 2, . and 5; "1.2.3" has two and is refused.
    if (points > 1 || points == static_cast<int>(token.size())) return std::nullopt;
    std::vector<std::string> keys;
    for (char c : token) keys.emplace_back(1, c);
    return keys;
}

std::string unknownKey(std::string_view token) {
    return "cenke-keys: unknown key '" + std::string(token) + "'";
}

}  // namespace

std::optional<std::vector<std::string>> keysForToken(std::string_view token) {
    // Buttons come first, so a key whose text looks like a number is pressed whole instead of
    // being split into digits.
    if (isButtonKey(token)) return std::vector<std::string>{std::string(token)};
    for (const auto& [alias, key] : kAliases) {
        if (token == alias) return std::vector<std::string>{std::string(key)};
    }
    return numberKeys(token);
}

ParseResult parseArguments(const std::vector<std::string>& args) {
    ReplayOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--rounding" || arg == "--decimals") {
            if (i + 1 == args.size())
                return {std::nullopt, "cenke-keys: " + arg + " needs a value"};
            const std::string& value = args[++i];
            const bool rounding = arg == "--rounding";
            const std::string code =
                rounding ? roundingCodeForCaption(value) : decimalCodeForCaption(value);
            // An empty code means the caption names no selector position. The code is only a
            // check: the caption itself is stored.
            if (code.empty()) {
                return {std::nullopt,
                        "cenke-keys: unknown value '" + value + "' for " + arg +
                            (rounding ? " (5/4, UP or CUT)" : " (F, 0 to 6 or Add2)")};
            }
            (rounding ? options.roundingCaption : options.decimalCaption) = value;
        } else if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
            // Only words longer than two characters count as options here, so "-" and "--" reach
            // the key lookup.
            return {std::nullopt, "cenke-keys: unknown option '" + arg + "'"};
        } else {
            const auto keys = keysForToken(arg);
            if (!keys) return {std::nullopt, unknownKey(arg)};
            options.keys.insert(options.keys.end(), keys->begin(), keys->end());
            options.keysGiven = true;
        }
    }
    return {std::move(options), ""};
}

std::string addKeysFromText(std::string_view text, ReplayOptions& options) {
    std::istringstream in{std::string(text)};
    std::string token;
    while (in >> token) {
        const auto keys = keysForToken(token);
        // Keys of the words before the unknown one are already in options.keys and stay there.
        if (!keys) return unknownKey(token);
        options.keys.insert(options.keys.end(), keys->begin(), keys->end());
    }
    return "";
}

}  // namespace cenke::keys
