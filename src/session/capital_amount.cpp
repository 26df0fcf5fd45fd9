#include "session/capital_amount.h"

#include <algorithm>
#include <array>
#include <optional>

namespace cenke {

namespace {

constexpr std::array<std::string_view, 10> kDigitNames = {"零", "壹", "贰", "叁", "肆",
                                                          "伍", "陆", "柒", "捌", "玖"};
constexpr std::array<std::string_view, 4> kPlaceNames = {"", "拾", "佰", "仟"};

// An exponent this far out is as good as infinite: the amount is far too large or rounds to 0.
constexpr long kExponentLimit = 1000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number as signed digits with the count of digits before the point (which the exponent
// has moved, and which may be negative or beyond the digits).
struct Decimal {
    bool negative = false;
    std::string digits;
    long wholeDigits = 0;
};

std::optional<Decimal> readDecimal(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    bool point = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            d.digits += text[i];
            if (!point) ++d.wholeDigits;
        }
    }
    if (d.digits.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (i == text.size()) return std::nullopt;
        long exponent = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        d.wholeDigits += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;
    return d;
}

// The digits of a whole number from its highest place down, in groups of four (个, 万, 亿, 万亿).
std::string wholeInCapitals(std::string_view whole) {
    std::string out;
    const int n = static_cast<int>(whole.size());
    bool zeroPending = false;
    bool groupHasDigit = false;
    for (int i = 0; i < n; ++i) {
        const int place = n - 1 - i;
        const int digit = whole[static_cast<std::size_t>(i)] - '0';
        if (digit == 0) {
            zeroPending = true;
        } else {
            // A run of zeros that ends at a group's last place goes unwritten before the next
            // group's 仟.
            if (zeroPending && (place + 1) % 4 != 0) out += kDigitNames[0];
            zeroPending = false;
            groupHasDigit = true;
            out += kDigitNames[static_cast<std::size_t>(digit)];
            out += kPlaceNames[static_cast<std::size_t>(place % 4)];
        }
        if (place % 4 == 0 && place > 0) {
            // 亿 always follows the digits above it; 万 only a group that has a digit.
            if (place % 8 == 0) {
                out += "亿";
            } else if (groupHasDigit) {
                out += "万";
            }
            groupHasDigit = false;
        }
    }
    return out;
}

// Adds one to a text of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

CapitalAmount capitalAmount(std::string_view number) {
    CapitalAmount result;
    auto decimal = readDecimal(number);
    if (!decimal) return result;

    // The digits from the first non-zero one, then as many places before the point as the
    // amount has and exactly two after it, the rest kept for the rounding.
    std::string digits = std::move(decimal->digits);
    long whole = decimal->wholeDigits;
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leadingZeros);
    whole -= static_cast<long>(leadingZeros);
    if (whole > kCapitalMaxWholeDigits) {
        result.status = CapitalStatus::TooLarge;
        return result;
    }
    if (digits.empty() || whole < -2) {
        result.rounded = !digits.empty();  // a few thousandths of a 分 at most
        digits.clear();
        whole = 0;
    }
    if (whole < 0) {
        digits.insert(0, static_cast<std::size_t>(-whole), '0');
        whole = 0;
    }
    const std::size_t kept = static_cast<std::size_t>(whole) + 2;
    if (digits.size() < kept) digits.append(kept - digits.size(), '0');
    std::string fen = digits.substr(0, kept);
    const std::string_view rest = std::string_view(digits).substr(kept);
    result.rounded = result.rounded || rest.find_first_not_of('0') != std::string_view::npos;
    if (!rest.empty() && rest[0] >= '5') incrementDigits(fen);

    std::string wholePart = fen.substr(0, fen.size() - 2);
    wholePart.erase(0, std::min(wholePart.find_first_not_of('0'), wholePart.size()));
    if (wholePart.size() > static_cast<std::size_t>(kCapitalMaxWholeDigits)) {
        result.status = CapitalStatus::TooLarge;
        result.rounded = false;
        return result;
    }
    const int jiao = fen[fen.size() - 2] - '0';
    const int cents = fen[fen.size() - 1] - '0';
    const bool negative = decimal->negative && (!wholePart.empty() || jiao != 0 || cents != 0);

    result.status = CapitalStatus::Written;
    result.figures = (negative ? "-" : "") + (wholePart.empty() ? std::string("0") : wholePart) +
                     "." + fen.substr(fen.size() - 2);
    std::string& text = result.text;
    text = negative ? "人民币负" : "人民币";
    if (wholePart.empty() && jiao == 0 && cents == 0) {
        text += "零元整";
        return result;
    }
    if (!wholePart.empty()) {
        text += wholeInCapitals(wholePart);
        text += "元";
    }
    if (jiao == 0 && cents == 0) {
        text += "整";
        return result;
    }
    if (!wholePart.empty() && (wholePart.back() == '0' || jiao == 0)) text += kDigitNames[0];
    if (jiao != 0) {
        text += kDigitNames[static_cast<std::size_t>(jiao)];
        text += "角";
    }
    if (cents != 0) {
        text += kDigitNames[static_cast<std::size_t>(cents)];
        text += "分";
    }
    return result;
}

std::string capitalRefusal(CapitalStatus status) {
    switch (status) {
        case CapitalStatus::Written:
            return "";
        case CapitalStatus::NotANumber:
            return "显示的不是金额，无法写成大写。";
        case CapitalStatus::TooLarge:
            return "金额超过 " + std::to_string(kCapitalMaxWholeDigits) + " 位整数，无法写成大写。";
    }
    return "";
}

std::string capitalRoundingNote(const CapitalAmount& amount) {
    return amount.rounded ? "已四舍五入到分：" + amount.figures : "";
}

}  // namespace cenke
