#pragma once

#include <string>
#include <string_view>

namespace cenke {

// The calculator keeps numbers as texts and converts them only around a calculation.

// Reads "-"? digits with at most one ".", an optional exponent, or "inf"/"-inf"/"nan".
// The empty text and any other text read as 0.
double toNumber(std::string_view text);

// At most 15 significant digits, no trailing zeros, no point for whole numbers, a lowercase
// "e" exponent for very large and very small magnitudes; never "-0".
std::string toText(double value);
// The same, written over `text` in the room it has.
void writeText(double value, std::string& text);

// A magnitude of at most 1e-7 counts as zero.
inline constexpr double kZeroBand = 1e-7;
inline bool isPositive(double v) {
    return v > kZeroBand;
}
inline bool isNegative(double v) {
    return v < -kZeroBand;
}
inline bool isZeroLike(double v) {
    return !isPositive(v) && !isNegative(v);
}

// The one test of every division: a divisor in the zero band, or one that is no number at all
// (the root of a negative), is refused.
bool isRefusedDivisor(double divisor);

// Longest text a result or an entry can show: a sign, 15 digits, a point and six decimals
// ("-123456789012345.000000"). A 15-digit exponent form ("-1.23456789012345e-300") is shorter.
inline constexpr int kMaxDisplayLength = 23;

// Longest number the number keys build (the sign key may put a "-" in front of it).
inline constexpr int kMaxKeyedLength = 20;

// From this magnitude on a result keeps its 15-digit exponent form: fixed decimals would only
// append digits that a double does not carry.
inline constexpr double kLargestFixedMagnitude = 1e15;

// Below this magnitude a result is 0 for the fixed-decimal rounding: its digits lie far beyond
// the sixth decimal, and writing them out would overflow the display.
inline constexpr double kSmallestRoundedMagnitude = 1e-15;

// A number as the number keys and the sign key leave it: "-"? digits with at most one ".",
// at least one digit ("0.", "5.", "-0.000", "00").
bool isKeyedNumber(std::string_view text);

// A keyed number, or a text exactly as toText writes it ("1e+20", "inf", "nan").
bool isNumberText(std::string_view text);

// "-0", "-0.00" without the sign; any other text unchanged.
std::string withoutNegativeZero(std::string text);

// "inf", "-inf" and "nan" have no digits for the rounding rules to work on.
bool isNonFiniteText(std::string_view text);

// The same value without an exponent: "1.5e-08" -> "0.000000015", "1e+20" -> "1" and 20 zeros.
// Texts without "e" come back unchanged. An exponent beyond the range of doubles is read as the
// value first ("6e-0999999999" -> "0"), so the text never grows past a few hundred digits.
std::string plainDecimal(std::string_view text);

// Length as the Chinese code page counts it: ASCII 1, any other character 2.
int gbkLength(std::string_view utf8);

}  // namespace cenke
