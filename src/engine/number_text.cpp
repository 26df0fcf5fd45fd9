#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cenke {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point, then an optional exponent. The sign is checked by the caller.
bool isPlainNumber(std::string_view t) {
    std::size_t i = 0;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            ++digits;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A point alone has no value, so "." fails here, while "5." and ".5" pass because digits are
    // counted on both sides of the point together.
    if (digits == 0) return false;
    if (i == t.size()) return true;
    if (t[i] != 'e' && t[i] != 'E') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // An exponent mark must be followed by digits: "1e" and "1e+" are refused as a whole, so
    // toNumber reads them as 0 and not as 1.
    if (i == t.size()) return false;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i])) return false;
    }
    return true;
}

}  // namespace

double toNumber(std::string_view text) {
    std::string_view body = text;
    bool negative = false;
    // Just one minus is taken off; "--5" leaves "-5", which isPlainNumber refuses, and reads as 0.
    // A leading plus is refused the same way.
    if (!body.empty() && body.front() == '-') {
        negative = true;
        body.remove_prefix(1);
    }
    double value = 0.0;
    if (body == "inf") {
        value = HUGE_VAL;
    } else if (body == "nan") {
        value = std::nan("");
    } else if (isPlainNumber(body)) {
        // from_chars reads as strtod does, without a copy; it refuses only what lies beyond
        // double's range, where strtod's infinity or zero is the calculator's answer.
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
        if (error != std::errc() || end != body.data() + body.size()) {
            // strtod needs a terminating null character, which a string_view does not promise,
            // hence the copy.
            const std::string copy(body);
            value = std::strtod(copy.c_str(), nullptr);
        }
    } else {
        return 0.0;
    }
    return negative ? -value : value;
}

void writeText(double value, std::string& text) {
    if (std::isnan(value)) {
        text = "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0.0) {
        text = "0";
    } else {
        // The same text as printf's "%.15g", which to_chars is bound to give, at a fraction of
        // the cost.
        char buffer[40];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15)
                .ptr;
        const std::string_view written(buffer, static_cast<std::size_t>(end - buffer));
        text.assign(written == "-0" ? std::string_view("0") : written);
    }
}

std::string toText(double value) {
    std::string text;
    writeText(value, text);
    return text;
}

// Infinities are accepted as divisors, since they lie outside the zero band; a finite number
// divided by one gives 0.
bool isRefusedDivisor(double divisor) {
    return isZeroLike(divisor) || std::isnan(divisor);
}

bool isKeyedNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    bool point = false;
    bool digit = false;
    for (char c : text) {
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool isNumberText(std::string_view text) {
    // The second test admits exponent forms through the round trip: "1e+20" comes back identical,
    // whereas "1E20" comes back as "1e+20" and is refused.
    return isKeyedNumber(text) || (!text.empty() && toText(toNumber(text)) == text);
}

std::string withoutNegativeZero(std::string text) {
    // At least one 0 must follow the minus, so a lone "-" stays as it is, and any digit other than
    // 0 keeps the sign, as in "-0.05".
    if (!text.empty() && text.front() == '-' && text.find('0', 1) != std::string::npos &&
        text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

bool isNonFiniteText(std::string_view text) {
    return text == "inf" || text == "-inf" || text == "nan";
}

std::string plainDecimal(std::string_view text) {
    const auto e = text.find_first_of("eE");
    if (e == std::string_view::npos) return std::string(text);

    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // from_chars accepts a minus but no plus in front of an integer.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    const auto [end, error] = std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // No double has more than 324 places either side of the point.
    constexpr int kWidestExponent = 330;
    if (error != std::errc() || end != exp.data() + exp.size() || exponent > kWidestExponent ||
        exponent < -kWidestExponent) {
        const std::string value = toText(toNumber(text));
        // This recurses at most once: toText writes exponents within double's range, which pass
        // the limit above, and "inf" and "nan" contain no "e".
        return value.find_first_of("eE") == std::string::npos ? value : plainDecimal(value);
    }

    std::string sign;
    if (!mantissa.empty() && mantissa.front() == '-') {
        sign = "-";
        mantissa.remove_prefix(1);
    }
    std::string digits;
    // Without a point in the mantissa all its characters are digits before the point, so the size
    // taken after the sign was removed is the right start.
    int pointAt = static_cast<int>(mantissa.size());  // digits before the point
    for (char c : mantissa) {
        if (c == '.') {
            pointAt = static_cast<int>(digits.size());
        } else {
            digits += c;
        }
    }
    // Moving the point replaces any arithmetic. For "1.5e-08" the digits are "15" and pointAt goes
    // from 1 to -7, so seven zeros are put in front and the fraction becomes "000000015". For
    // "1e+20" pointAt becomes 21 and twenty zeros are appended.
    pointAt += exponent;
    if (pointAt <= 0) {
        digits.insert(0, static_cast<std::size_t>(-pointAt), '0');
        pointAt = 0;
    } else if (pointAt > static_cast<int>(digits.size())) {
        digits.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    }
    std::string whole = digits.substr(0, static_cast<std::size_t>(pointAt));
    std::string fraction = digits.substr(static_cast<std::size_t>(pointAt));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (whole.empty()) whole = "0";
    return fraction.empty() ? sign + whole : sign + whole + "." + fraction;
}

int gbkLength(std::string_view utf8) {
    int length = 0;
    // Continuation bytes add nothing, so a character counts 2 whether it takes two, three or four
    // bytes: "÷5" is three bytes long and has length 3.
    for (unsigned char c : utf8) {
        if (c < 0x80) {
            length += 1;
        } else if ((c & 0xC0) != 0x80) {
            length += 2;  // lead byte of a multi-byte character
        }
    }
    return length;
}

}  // namespace cenke
