#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cenke::keys {

// Turns one command-line token into the keys it stands for: a KeyText as it stands, "AC" or
// "CE", an ASCII alias ("+", "sqrt", "M+", ...), or a number such as "12.5" keyed digit by
// digit. Returns nothing for a token that names no key.
std::optional<std::vector<std::string>> keysForToken(std::string_view token);

struct ReplayOptions {
    std::string roundingCaption = "5/4";
    std::string decimalCaption = "F";
    bool json = false;
    std::vector<std::string> keys;
    bool keysGiven = false;  // any key token on the command line; otherwise keys come from stdin
};

struct ParseResult {
    std::optional<ReplayOptions> options;
    std::string error;  // set when options is empty
};

// Parses the command line (without the program name). Options may stand anywhere.
ParseResult parseArguments(const std::vector<std::string>& args);

// Splits standard input at white space and appends the keys to `options`; returns the
// error text for the first unknown token, or the empty text.
std::string addKeysFromText(std::string_view text, ReplayOptions& options);

}  // namespace cenke::keys
