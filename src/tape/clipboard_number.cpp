/*
 * Turns clipboard text into calculator keys and display text into clipboard text. A paste is
 * trimmed, read strictly into sign, whole digits and fraction, and measured as the entry would
 * show it; keys are produced only after all of that succeeds, so a refusal carries an error and no
 * keys. Copying removes the grouping and falls back to the untouched display text when the rest
 * does not read as a number.
 */
#include "tape/clipboard_number.h"

#include <algorithm>
#include <optional>

namespace cenke::tape {

namespace {

constexpr std::size_t kMaxWholeDigits = 13;
constexpr std::size_t kMaxEntryLength = 20;

constexpr const char* kNothingToPaste = "剪贴板中没有数字";
constexpr const char* kNotANumber = "剪贴板中的内容不是一个数字";
constexpr const char* kTooLong = "数字太长：整数部分最多13位，连小数点最多20位";

// White space around the number; the ASCII space and the no-break spaces also separate
// digit groups.
constexpr std::string_view kSpaces[] = {" ",  "\t",     "\r",     "\n",    "\v",
                                        "\f", "\u00A0", "\u202F", "\u3000"};
constexpr std::string_view kGroupSeparators[] = {",", " ", "\u00A0", "\u202F"};

// Returns the matching choice rather than a piece of `text`; the view outlives the list because it
// points at a string literal.
std::optional<std::string_view> prefixFrom(std::string_view text,
                                           std::initializer_list<std::string_view> choices) {
    for (std::string_view c : choices) {
        if (text.starts_with(c)) return c;
    }
    return std::nullopt;
}

std::string_view trim(std::string_view text) {
    // Passes repeat until one removes nothing, because kinds can alternate: "\t \t1" loses its
    // first tab in one pass, the space and second tab in the next.
    for (bool changed = true; changed && !text.empty();) {
        changed = false;
        for (std::string_view s : kSpaces) {
            if (text.starts_with(s)) {
                text.remove_prefix(s.size());
                changed = true;
            }
            if (text.ends_with(s)) {
                text.remove_suffix(s.size());
                changed = true;
            }
        }
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t countDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n])) ++n;
    return n;
}

struct Number {
    bool negative = false;
    std::string whole;  // digits, group separators removed
    bool point = false;
    std::string fraction;  // digits
};

// The whole part: digit groups of three after the first, with one kind of separator.
bool readWholePart(std::string_view& text, std::string& whole) {
    std::size_t n = countDigits(text);
    whole.assign(text.substr(0, n));
    text.remove_prefix(n);
    std::optional<std::string_view> separator;
    while (!text.empty()) {
        // The separators are listed one by one, so a new entry in kGroupSeparators must be added
        // here too.
        const auto next = prefixFrom(text, {kGroupSeparators[0], kGroupSeparators[1],
                                            kGroupSeparators[2], kGroupSeparators[3]});
        if (!next) break;
        // Refuses a separator before the first digit (",123") and a change of separator ("1,234
        // 567").
        if (whole.empty() || (separator && *separator != *next)) {
            return false;
        }
        // Tested at the first separator only, since `whole` grows with each group: "1234,567"
        // fails here.
        if (!separator && whole.size() > 3) return false;  // the first group is 1 to 3 digits
        separator = next;
        text.remove_prefix(next->size());
        n = countDigits(text);
        // Exactly three digits must follow, which refuses "1,5", "1,2345" and a trailing comma.
        if (n != 3) return false;
        whole.append(text.substr(0, n));
        text.remove_prefix(n);
    }
    return true;
}

std::optional<Number> readNumber(std::string_view text) {
    Number number;
    if (text.starts_with("-")) {
        number.negative = true;
        text.remove_prefix(1);
    }
    if (!readWholePart(text, number.whole)) return std::nullopt;
    if (text.starts_with(".")) {
        number.point = true;
        text.remove_prefix(1);
        const std::size_t n = countDigits(text);
        number.fraction.assign(text.substr(0, n));
        text.remove_prefix(n);
    }
    // Text left over means a letter, a second point or an exponent. One digit on either side of
    // the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (!text.empty() || (number.whole.empty() && number.fraction.empty())) return std::nullopt;
    return number;
}

}  // namespace

PasteResult parsePaste(std::string_view text) {
    const std::string_view trimmed = trim(text);
    if (trimmed.empty()) return {{}, kNothingToPaste};
    std::optional<Number> number = readNumber(trimmed);
    if (!number) return {{}, kNotANumber};

    // "007" becomes "7", and "0" or "000" becomes empty, which stands for a zero whole part from
    // here on.
    const std::size_t firstSignificant = number->whole.find_first_not_of('0');
    const std::string whole =
        firstSignificant == std::string::npos ? "" : number->whole.substr(firstSignificant);
    // The entry as the keys leave it: a zero whole part is typed as "." and shows as "0.".
    const std::size_t entryLength =
        whole.empty() ? 2 + number->fraction.size()
                      : whole.size() + (number->point ? 1 + number->fraction.size() : 0);
    // The sign is not counted. Thirteen whole digits, the point and six decimals make exactly 20
    // and pass; a seventh decimal is refused.
    if (whole.size() > kMaxWholeDigits || entryLength > kMaxEntryLength) return {{}, kTooLong};

    PasteResult result;
    for (char digit : whole) result.keys.emplace_back(1, digit);
    // "0.50" is typed as ".", "5", "0"; a zero without a point still needs its "0" key.
    if (whole.empty()) {
        result.keys.emplace_back(number->point ? "." : "0");
    } else if (number->point) {
        result.keys.emplace_back(".");
    }
    for (char digit : number->fraction) result.keys.emplace_back(1, digit);
    const bool isZero =
        whole.empty() && number->fraction.find_first_not_of('0') == std::string::npos;
    // The sign key follows the digits it applies to; "-0.00" gets none and pastes as plain zero.
    if (number->negative && !isZero) result.keys.emplace_back("＋/－");
    return result;
}

std::string copyText(std::string_view display) {
    std::string plain;
    for (char c : display) {
        if (c != ',' && c != ' ') plain += c;
    }
    std::string_view digits = plain;
    if (digits.starts_with("-")) digits.remove_prefix(1);
    const std::size_t whole = countDigits(digits);
    std::string_view rest = digits.substr(whole);
    if (rest.starts_with(".")) rest.remove_prefix(1);
    const std::size_t fraction = countDigits(rest);
    rest.remove_prefix(fraction);
    // An exponent as the engine writes very large and very small numbers: "1e+20", "1.5e-08".
    if (rest.starts_with("e")) {
        rest.remove_prefix(1);
        if (rest.starts_with("+") || rest.starts_with("-")) rest.remove_prefix(1);
        const std::size_t exponent = countDigits(rest);
        // An "e" without digits after it is no exponent, so the original text is returned with its
        // commas and spaces.
        if (exponent == 0) return std::string(display);
        rest.remove_prefix(exponent);
    }
    if (!rest.empty() || whole + fraction == 0) return std::string(display);
    // Only a point at the very end is dropped; "1.5e-08" keeps its own.
    if (plain.ends_with(".")) plain.pop_back();
    return plain;
}

}  // namespace cenke::tape
