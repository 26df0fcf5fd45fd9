#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/unit_listing.h"

namespace cenke::keys {

// The converter as the tool starts it: the category and the two units, by caption.
struct ConversionStart {
    std::string category;
    std::string source;
    std::string target;
    conversion::ConversionChoice choice;  // the buttons those captions name
};

// --correct N=VALUE: the N-th keyed number of the run corrected to VALUE.
struct CorrectionOption {
    std::size_t number = 0;
    std::string value;
};

struct ReplayOptions {
    std::string roundingCaption = "5/4";
    std::string decimalCaption = "F";
    bool json = false;
    bool tape = false;      // --tape: the paper tape's lines after the key lines
    bool tapeOnly = false;  // --tape-only: the paper tape's lines alone
    bool help = false;
    bool version = false;
    bool units = false;                      // --units: list the categories and their units
    std::optional<ConversionStart> convert;  // --convert: keys go to the converter's rows
    bool capital = false;  // --capital: the arguments are amounts to write in capitals
    std::vector<std::string> amounts;
    std::vector<CorrectionOption> corrections;  // in the order given, after the keys
    std::vector<std::string> keys;
    bool keysGiven = false;  // any key token on the command line; otherwise keys come from stdin
};

struct ParseResult {
    std::optional<ReplayOptions> options;
    std::string error;  // set when options is empty
};

// Parses the command line (without the program name). Options may stand anywhere.
ParseResult parseArguments(const std::vector<std::string>& args);

// Splits a text at white space and appends the keys to `options`; returns the error text for
// the first unknown token, or the empty text.
std::string addKeysFromText(std::string_view text, ReplayOptions& options);

// The message for a token that names no key: the token is shown escaped (control bytes and
// invalid UTF-8 as \xNN) and cut to 40 characters, so a stray binary input stays readable.
std::string unknownKeyMessage(std::string_view token);

// A text as messages show it: control bytes and invalid UTF-8 as \xNN, cut to 40 characters.
std::string shownToken(std::string_view token);

// Printed for --help.
std::string usageText();

}  // namespace cenke::keys
