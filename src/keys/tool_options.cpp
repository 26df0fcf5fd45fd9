/*
 * Reads the tool's command line into ReplayOptions and words the errors for what it cannot accept.
 * parseArguments goes over the arguments once, checking each option's values on the spot and
 * setting the other words aside as operands. Only after that pass is it known whether --capital
 * was given, which decides if the operands are amounts or keys. Text from the user passes through
 * shownToken before it is quoted in a message, so that it stays short and printable.
 */
#include "keys/tool_options.h"

#include <cstdio>

#include "tape/clipboard_number.h"
#include "session/key_tokens.h"
#include "engine/rounding.h"
#include "engine/utf8.h"

namespace cenke::keys {

namespace {

constexpr std::size_t kShownTokenCharacters = 40;

}  // namespace

// Walks the token one shown character at a time: printable ASCII is copied, a valid UTF-8 sequence
// is copied whole, and any other byte becomes an escape. A tab between a and b gives a\x09b. The
// backslash is escaped too, as \x5C, so that one typed by the user can't be mistaken for the start
// of an escape.
std::string shownToken(std::string_view token) {
    std::string out;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < token.size() && characters < kShownTokenCharacters) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? utf8SequenceLength(token, i) : 0) {
            // The whole sequence counts as one character, so the cut never falls inside it.
            out.append(token.substr(i, length));
            i += length;
        } else {
            // Room for the backslash, the x, two hex digits and the terminating null.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            ++i;
        }
        ++characters;
    }
    // Exactly 40 characters are shown without dots; with 41 the first 40 are followed by "...".
    if (i < token.size()) out += "...";
    return out;
}

namespace {

// "N=VALUE" with N a positive whole number and VALUE a number a paste would take.
std::optional<CorrectionOption> parseCorrection(std::string_view text, std::string& error) {
    const std::size_t equals = text.find('=');
    // Without an equals sign this is the whole text, so "5" alone passes the digit check and is
    // refused only by the npos test below.
    const std::string_view number = text.substr(0, equals);
    CorrectionOption option;
    // Nine digits at most keep std::stoul within range even where unsigned long has 32 bits:
    // 999999999 still fits.
    bool digitsOnly = !number.empty() && number.size() <= 9;
    for (char c : number) digitsOnly = digitsOnly && c >= '0' && c <= '9';
    // The digit test must come before std::stoul, which throws on text that holds no number. Zero
    // is refused because keyed numbers count from 1, and Replay::correct subtracts 1 to get the
    // index.
    if (equals == std::string_view::npos || !digitsOnly || std::stoul(std::string(number)) == 0) {
        error = "cenke-keys: --correct needs N=VALUE with N a number line from 1, not '" +
                shownToken(text) + "'";
        return std::nullopt;
    }
    option.number = std::stoul(std::string(number));
    option.value = std::string(text.substr(equals + 1));
    // The value is only tested here; the option keeps the text as typed, for the session to apply
    // later.
    if (const auto paste = tape::parsePaste(option.value); !paste.error.empty()) {
        error = "cenke-keys: --correct " + std::to_string(option.number) + ": '" +
                shownToken(option.value) + "' is not a number (" + paste.error + ")";
        return std::nullopt;
    }
    return option;
}

}  // namespace

std::string unknownKeyMessage(std::string_view token) {
    return "cenke-keys: unknown key '" + shownToken(token) + "'";
}

// Errors in options are reported before errors in operands, wherever they stand: in "foo --bogus"
// the message is about --bogus, because operands are looked up only after the loop.
ParseResult parseArguments(const std::vector<std::string>& args) {
    ReplayOptions options;
    std::vector<std::string> operands;
    bool selectorGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--tape") {
            options.tape = true;
        } else if (arg == "--tape-only") {
            options.tapeOnly = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--units") {
            options.units = true;
        } else if (arg == "--capital") {
            options.capital = true;
        } else if (arg == "--convert") {
            // The option and its three values need four arguments from i on. With "--convert A B"
            // as the whole line, 3 - 0 is not above 3 and the line is refused before args[i + 3]
            // could read past the end.
            if (args.size() - i <= 3)
                return {std::nullopt, "cenke-keys: --convert needs CATEGORY SOURCE TARGET"};
            ConversionStart start{args[i + 1], args[i + 2], args[i + 3], {}};
            // Steps over the three values, so they are not taken for options or operands in the
            // next rounds.
            i += 3;
            const auto found =
                conversion::lookupConversion(start.category, start.source, start.target);
            // The captions are resolved now, so a ConversionStart that reaches the replay holds
            // the choice found for them.
            if (!found.choice) return {std::nullopt, "cenke-keys: " + found.error};
            start.choice = *found.choice;
            options.convert = std::move(start);
        } else if (arg == "--correct") {
            if (i + 1 == args.size()) return {std::nullopt, "cenke-keys: --correct needs N=VALUE"};
            std::string error;
            auto correction = parseCorrection(args[++i], error);
            if (!correction) return {std::nullopt, error};
            options.corrections.push_back(std::move(*correction));
        } else if (arg == "--rounding" || arg == "--decimals") {
            if (i + 1 == args.size())
                return {std::nullopt, "cenke-keys: " + arg + " needs a value"};
            const std::string& value = args[++i];
            const bool rounding = arg == "--rounding";
            const std::string code =
                rounding ? roundingCodeForCaption(value) : decimalCodeForCaption(value);
            if (code.empty()) {
                return {std::nullopt,
                        "cenke-keys: unknown value '" + shownToken(value) + "' for " + arg +
                            (rounding ? " (5/4, UP or CUT)" : " (F, 0 to 6 or Add2)")};
            }
            (rounding ? options.roundingCaption : options.decimalCaption) = value;
            // Kept apart from the captions, since "--rounding 5/4" stores the same text as the
            // default and could not be told from no option at all.
            selectorGiven = true;
        } else if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
            return {std::nullopt, "cenke-keys: unknown option '" + shownToken(arg) + "'"};
        } else {
            // Words with a single dash land here too, except -h: "-" may be a key and "-5" an
            // amount.
            operands.push_back(arg);
        }
    }
    // The operands are keys, or with --capital amounts (which may start with "-").
    if (options.capital) {
        // Nothing is replayed, so an option for the replay would silently do nothing.
        if (options.json || options.tape || options.tapeOnly || options.units || options.convert ||
            selectorGiven)
            return {std::nullopt, "cenke-keys: --capital takes no option for replaying keys"};
        // --help and --version end the program before any amount is used, so they may stand
        // without one.
        if (operands.empty() && !options.help && !options.version)
            return {std::nullopt, "cenke-keys: --capital needs at least one NUMBER"};
        // The amounts are passed on unchecked; capitalLines judges them when it writes them.
        options.amounts = std::move(operands);
        return {std::move(options), ""};
    }
    for (const std::string& operand : operands) {
        const auto keys = keysForToken(operand);
        if (!keys) return {std::nullopt, unknownKeyMessage(operand)};
        // One operand may yield several keys, so a whole range is appended.
        options.keys.insert(options.keys.end(), keys->begin(), keys->end());
        options.keysGiven = true;
    }
    return {std::move(options), ""};
}

// Leaves keysGiven as it is, and keeps the keys added before an unknown token when it returns that
// token's error.
std::string addKeysFromText(std::string_view text, ReplayOptions& options) {
    std::size_t i = 0;
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i])) ++i;
        // White space at the end of the text leaves nothing to cut: "1 + " gives two tokens and
        // then stops here.
        if (start == i) break;
        const std::string_view token = text.substr(start, i - start);
        const auto keys = keysForToken(token);
        if (!keys) return unknownKeyMessage(token);
        options.keys.insert(options.keys.end(), keys->begin(), keys->end());
    }
    return "";
}

// Has no line feed at its end, because the caller's line output adds one. The defaults, accepted
// captions and exit statuses named here are set elsewhere, in ReplayOptions, parseArguments and
// main, and must be changed together with them.
std::string usageText() {
    return "Usage: cenke-keys [OPTION]... [KEY]...\n"
           "       cenke-keys --convert CATEGORY SOURCE TARGET [OPTION]... [KEY]...\n"
           "       cenke-keys --units\n"
           "       cenke-keys --capital NUMBER...\n"
           "Feeds calculator keys to the 岑柯财务计算器 engine as the keypad does and prints,\n"
           "after each key, the display, symbol and hint texts (tab-separated).\n"
           "With no KEY, keys are read from standard input, separated by white space.\n"
           "\n"
           "With --convert the unit converter is opened, CATEGORY chosen and SOURCE and TARGET\n"
           "marked, so the value to convert starts at 1; each key then goes to that value and\n"
           "the line shows the key, the value and its unit, the converted value and its unit.\n"
           "Units are named as --units lists them, e.g. --convert 长度换算 '米(m)' '英尺(ft)'.\n"
           "\n"
           "With --capital each NUMBER is written as a cheque writes the amount, one line each:\n"
           "1409.50 gives 人民币壹仟肆佰零玖元伍角. Digits below 分 are rounded half up, with a\n"
           "note on standard error; at most 15 digits may stand before the point. --capital\n"
           "takes no other option.\n"
           "\n"
           "Keys: 0-9 00 . ＋ － × ÷ ＝ ％ √ 1/x x/x ＋/－ → GT MRC M＋ M－ EX 5/4 ... AC CE,\n"
           "the aliases + - * / = % sqrt +/- <- M+ M-, and numbers such as 12.5 (keyed digit by\n"
           "digit).\n"
           "\n"
           "Options:\n"
           "  --rounding 5/4|UP|CUT          the rounding selector (default 5/4)\n"
           "  --decimals F|0|1|2|3|4|5|6|Add2 the decimal selector (default F)\n"
           "  --convert CATEGORY SOURCE TARGET convert between two units of a category\n"
           "  --units                         list the categories and their units and exit\n"
           "  --capital NUMBER...             write each amount in Chinese capitals and exit\n"
           "  --json                          one JSON object per key, with every state field\n"
           "                                  (and the two converter rows with --convert)\n"
           "  --tape                          after the key lines, the paper tape as printed\n"
           "  --tape-only                     the paper tape alone, each line as it is printed\n"
           "  --correct N=VALUE               after the keys, correct the N-th number keyed\n"
           "                                  (counted from 1 along the tape) to VALUE and work\n"
           "                                  its calculation again; may be repeated\n"
           "  -h, --help                      show this help and exit\n"
           "  --version                       show the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 when the output cannot be written, 2 for an unknown\n"
           "key, option, category or unit, an amount that is no number or too large, a\n"
           "--correct that names no keyed number or no number, or an unreadable standard\n"
           "input.";
}

}  // namespace cenke::keys
