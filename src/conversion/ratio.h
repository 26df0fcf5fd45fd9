#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace cenke::conversion {

// Unit sizes such as 1/3 metre or 1609.344 metres, and the ratios between them, must be
// exact before they are rounded: a double would already have rounded them once.
// Products of two 64-bit parts need 128 bits before they are reduced again.
__extension__ typedef unsigned __int128 WideUint;

// A non-negative fraction in lowest terms.
struct Ratio {
    std::uint64_t num = 0;
    std::uint64_t den = 1;

    friend constexpr bool operator==(const Ratio&, const Ratio&) = default;
};

constexpr WideUint wideGcd(WideUint a, WideUint b) {
    while (b != 0) {
        const WideUint r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Throws std::overflow_error when the reduced fraction does not fit in 64-bit parts; used at
// compile time, that is a build error.
constexpr Ratio reducedRatio(WideUint num, WideUint den) {
    if (den == 0) throw std::domain_error("ratio with a zero denominator");
    const WideUint g = num == 0 ? den : wideGcd(num, den);
    num /= g;
    den /= g;
    constexpr WideUint limit = std::numeric_limits<std::uint64_t>::max();
    if (num > limit || den > limit) throw std::overflow_error("ratio does not fit 64 bits");
    return {static_cast<std::uint64_t>(num), static_cast<std::uint64_t>(den)};
}

constexpr WideUint powerOfTen(int exponent) {
    WideUint p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

// An unsigned decimal such as "1609.344" or "0.000001", exactly.
constexpr Ratio decimalRatio(std::string_view text) {
    WideUint num = 0;
    int places = 0;
    bool point = false;
    int digits = 0;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            num = num * 10 + static_cast<WideUint>(c - '0');
            if (point) ++places;
            if (++digits > 30) throw std::overflow_error("decimal with too many digits");
        } else {
            throw std::invalid_argument("not an unsigned decimal");
        }
    }
    if (digits == 0) throw std::invalid_argument("decimal without digits");
    return reducedRatio(num, powerOfTen(places));
}

constexpr Ratio divide(Ratio a, Ratio b) {
    return reducedRatio(static_cast<WideUint>(a.num) * b.den, static_cast<WideUint>(a.den) * b.num);
}

// Rounded half up (away from zero: the ratio is never negative) to `places` decimal places.
constexpr Ratio roundHalfUp(Ratio r, int places) {
    const WideUint scale = powerOfTen(places);
    const WideUint twiceScaled = static_cast<WideUint>(r.num) * scale * 2;
    const WideUint rounded = (twiceScaled + r.den) / (static_cast<WideUint>(r.den) * 2);
    return reducedRatio(rounded, scale);
}

// The double nearest to the fraction. Both parts up to 2^53 are exact doubles, and IEEE
// division rounds their quotient correctly; larger parts are refused rather than rounded twice.
constexpr double nearestDouble(Ratio r) {
    constexpr std::uint64_t exactLimit = std::uint64_t{1} << 53;
    if (r.num > exactLimit || r.den > exactLimit) {
        throw std::overflow_error("ratio too fine for a correctly rounded double");
    }
    return static_cast<double>(r.num) / static_cast<double>(r.den);
}

}  // namespace cenke::conversion
