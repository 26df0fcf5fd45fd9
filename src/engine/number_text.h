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

// "inf", "-inf" and "nan" have no digits for the rounding rules to work on.
bool isNonFiniteText(std::string_view text);

// The same value without an exponent: "1.5e-08" -> "0.000000015", "1e+20" -> "1" and 20 zeros.
// Texts without "e" come back unchanged.
std::string plainDecimal(std::string_view text);

// Length as the Chinese code page counts it: ASCII 1, any other character 2.
int gbkLength(std::string_view utf8);

}  // namespace cenke
