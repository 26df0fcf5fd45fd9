/*
 * Rounds the running result by the rounding mode and the decimal setting, and translates both
 * selectors to and from their captions. roundResult keeps the unrounded text, sends it through
 * roundedByTheSettings and finished, and writes the outcome back to the accumulator. In between,
 * the text is brought to plain digits, and the rules for fixed places or Add2 choose between
 * formatFixed, roundUp and cutDecimals. The decisions are made on decimal digits in text, because
 * a double cannot hold a value such as 2.675 exactly.
 */
#include "engine/rounding.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/number_text.h"

namespace cenke {

namespace {

// Indexed by the number of decimals, so the n given to bumpAway must lie between 0 and 6.
constexpr std::array<double, 7> kUnit = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};

struct Point {
    bool present = false;
    std::size_t index = 0;     // 0-based index of "."
    std::size_t decimals = 0;  // digits after the point
};

// Callers test present first, because index and decimals are also 0 when there is no point. "7."
// has a point and no decimals; "7" has no point.
Point findPoint(std::string_view t) {
    const auto at = t.find('.');
    if (at == std::string_view::npos) return {};
    return {true, at, t.size() - at - 1};
}

std::string zeros(std::size_t count) {
    return std::string(count, '0');
}

// Adds one to the last digit of a run of decimal digits.
void incrementDigits(std::string& digits) {
    // The carry runs leftwards through nines, and a run made only of nines grows by one digit:
    // "999" becomes "1000". Testing before the decrement keeps the unsigned index from being used
    // below 0.
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, "1");
}

// The decimal-place count of a setting, or -1 for F and Add2.
int fixedPlaces(DecimalSetting setting) {
    if (setting == DecimalSetting::Floating || setting == DecimalSetting::Add2) return -1;
    // The subtraction gives the place count only while the fixed-place settings are declared in
    // unbroken ascending order from Places0.
    return static_cast<int>(setting) - static_cast<int>(DecimalSetting::Places0);
}

constexpr std::array<std::string_view, 3> kRoundingCaptions = {"5/4", "UP", "CUT"};
constexpr std::array<std::string_view, 9> kDecimalCaptions = {"F", "0", "1", "2",   "3",
                                                              "4", "5", "6", "Add2"};
// Captions are looked up by enum value, so they must stand in the order of the enumerators; these
// asserts check only how many there are.
static_assert(kRoundingCaptions.size() == stateValueCount<RoundingMode>());
static_assert(kDecimalCaptions.size() == stateValueCount<DecimalSetting>());

template <typename E, std::size_t N>
std::optional<E> valueForCaption(const std::array<std::string_view, N>& captions,
                                 std::string_view caption) {
    for (std::size_t i = 0; i < N; ++i) {
        if (captions[i] == caption) return static_cast<E>(i);
    }
    return std::nullopt;
}

// UP moves a value away from zero only when it cuts a non-zero digit: "7.000" stays 7.
std::string roundUp(std::string_view t, int n) {
    const Point p = findPoint(t);
    const auto places = static_cast<std::size_t>(n);
    if (!p.present || p.decimals <= places) return padDecimals(t, n);
    // For "3.141" at two decimals the cut part is "1", so bumpAway gives 3.15; for "3.140" it is
    // "0" and cutDecimals gives "3.14".
    const std::string_view cut = t.substr(p.index + 1 + places);
    if (cut.find_first_not_of('0') == std::string_view::npos) return cutDecimals(t, n);
    return bumpAway(t, n);
}

// HalfUp goes through the numeric value, while Up and Cut work on the characters, so t must
// already be in plain digits without an exponent.
std::string roundToPlaces(std::string_view t, RoundingMode mode, int n) {
    switch (mode) {
        case RoundingMode::HalfUp:
            return formatFixed(toNumber(t), n);
        case RoundingMode::Up:
            return roundUp(t, n);
        case RoundingMode::Cut:
            return cutDecimals(t, n);
    }
    return std::string(t);
}

std::string roundAdd2(const CalcState& s, std::string_view t, RoundingMode mode) {
    // The "0." that an empty accumulator was given for the rounding: 0.00 in every mode.
    if (s.loadAccumulator && t == "0.") return "0.00";

    const Point p = findPoint(t);
    // Short texts are filled up to two decimals before the mode matters: "5" gives "5.00" and
    // "1.5" gives "1.50".
    if (!p.present) return std::string(t) + ".00";
    if (p.decimals == 1) return std::string(t) + "0";
    if (mode == RoundingMode::HalfUp) return formatFixed(toNumber(t), 2);
    if (mode == RoundingMode::Up) {
        if (p.decimals == 0) return formatFixed(toNumber(t), 2);
        return roundUp(t, 2);
    }
    if (mode == RoundingMode::Cut) {
        if (p.decimals == 0) return std::string(t);
        // Keeps the point and two digits, so "1.239" gives "1.23". A "-0.00" left by the cut loses
        // its sign later, in finished.
        return std::string(t.substr(0, p.index + 3));
    }
    return std::string(t);
}

// The text the fixed-decimal rules work on. The value is read first, so that only a magnitude
// the rules can use is written out in plain digits.
std::string digitsToRound(std::string_view raw) {
    const double value = toNumber(raw);
    // A non-zero magnitude this small counts as 0 even for UP, which would otherwise move it by a
    // whole unit of the last place.
    if (value != 0.0 && std::fabs(value) < kSmallestRoundedMagnitude) return "0";
    return plainDecimal(raw);
}

std::string roundedByTheSettings(const CalcState& s, const std::string& raw) {
    // F keeps the text as it is; only a text that is no number is replaced by its value.
    if (s.decimalSetting == DecimalSetting::Floating)
        return isNumberText(raw) ? raw : toText(toNumber(raw));
    const double value = toNumber(raw);
    // Infinite, NaN and very large values leave before any digit work, because the rules below
    // need a plain decimal text.
    if (!std::isfinite(value) || std::fabs(value) >= kLargestFixedMagnitude) return toText(value);
    const std::string t = digitsToRound(raw);
    const int n = fixedPlaces(s.decimalSetting);
    if (n >= 0) return roundToPlaces(t, s.roundingMode, n);
    if (s.decimalSetting == DecimalSetting::Add2) return roundAdd2(s, t, s.roundingMode);
    return raw;
}

// A rounding that reaches zero shows no sign, and one that reaches 10^15 its exponent form.
std::string finished(std::string rounded) {
    const double value = toNumber(rounded);
    if (std::isfinite(value) && std::fabs(value) >= kLargestFixedMagnitude) return toText(value);
    return withoutNegativeZero(std::move(rounded));
}

}  // namespace

std::string formatFixed(double value, int n) {
    if (!std::isfinite(value) || std::fabs(value) >= kLargestFixedMagnitude) return toText(value);
    // Every digit up to the first dropped one is 0: the result is 0 without writing them out.
    if (std::fabs(value) < std::pow(10.0, -(n + 1))) value = 0.0;
    std::string text = plainDecimal(toText(value));
    std::string sign;
    // The sign is taken off so that the digits are rounded by magnitude, which moves halves away
    // from zero on both sides.
    if (!text.empty() && text.front() == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    const Point p = findPoint(text);
    std::string whole = p.present ? text.substr(0, p.index) : text;
    std::string fraction = p.present ? text.substr(p.index + 1) : std::string();
    const auto places = static_cast<std::size_t>(n);
    if (fraction.size() <= places) {
        fraction += zeros(places - fraction.size());
    } else {
        // At two places 2.675 has the whole part "2" and the fraction "675"; the dropped 5 turns
        // the digits 267 into 268, giving 2.68.
        const bool roundUp = fraction[places] >= '5';
        fraction.resize(places);
        if (roundUp) {
            std::string digits = whole + fraction;
            incrementDigits(digits);
            // The split counts from the right, because a carry can lengthen the whole part: 9.995
            // gives 999, then 1000, and so "10" and "00".
            whole = digits.substr(0, digits.size() - places);
            fraction = digits.substr(digits.size() - places);
        }
    }
    return withoutNegativeZero(sign + (n == 0 ? whole : whole + "." + fraction));
}

std::string padDecimals(std::string_view t, int n) {
    const Point p = findPoint(t);
    const auto places = static_cast<std::size_t>(n);
    if (!p.present) {
        return withoutNegativeZero(n == 0 ? std::string(t) : std::string(t) + "." + zeros(places));
    }
    if (n == 0) return withoutNegativeZero(std::string(t.substr(0, p.index)));
    // Surplus decimals are kept here, since only n = 0 shortens the text; "7.5" at three places
    // gives "7.500".
    return withoutNegativeZero(std::string(t) +
                               zeros(places > p.decimals ? places - p.decimals : 0));
}

std::string cutDecimals(std::string_view t, int n) {
    const Point p = findPoint(t);
    const auto places = static_cast<std::size_t>(n);
    if (!p.present || p.decimals <= places) return padDecimals(t, n);
    if (n == 0) return withoutNegativeZero(std::string(t.substr(0, p.index)));
    // The kept length is the whole part, the point and n digits: "3.14159" at two places keeps 1 +
    // 1 + 2 characters, "3.14".
    return withoutNegativeZero(std::string(t.substr(0, p.index + 1 + places)));
}

std::string bumpAway(std::string_view t, int n) {
    const Point p = findPoint(t);
    std::string_view kept = t;
    if (p.present) kept = t.substr(0, n == 0 ? p.index : p.index + 1 + static_cast<std::size_t>(n));
    const double head = toNumber(kept);
    // The sign is read from the text, because the kept part can be zero: "-0.001" at two decimals
    // keeps "-0.00", and the step must still go down to -0.01.
    const bool negative = !t.empty() && t.front() == '-';
    const double unit = kUnit[static_cast<std::size_t>(n)];
    const double sum = negative ? head - unit : head + unit;
    if (std::fabs(sum) >= kLargestFixedMagnitude) return toText(sum);
    return plainDecimal(toText(sum));
}

void roundResult(CalcState& s) {
    // The unrounded text is captured once and reused until rawCaptured is cleared, so turning the
    // selectors does not round a rounded value: 2.345 at two decimals shows 2.35 under 5/4 and
    // still 2.34 under CUT.
    if (!s.rawCaptured) {
        if (!s.accumulator.empty()) {
            s.rawResult = s.accumulator;
            const auto at = s.rawResult.find('.');
            // rawPointPos counts from 1, with -1 for no point, which is why the "0." below has its
            // point at 2.
            s.rawPointPos = at == std::string::npos ? -1 : static_cast<int>(at) + 1;
            s.rawLength = static_cast<int>(s.rawResult.size());
        } else {
            // Nothing calculated yet, or an emptied entry taken as the result: both are 0.
            // Never the unrounded text of an earlier result.
            s.accumulator = "0.";
            s.rawResult = "0.";
            s.rawPointPos = 2;
            s.rawLength = 2;
        }
        s.rawCaptured = true;
    }

    s.roundedText = finished(roundedByTheSettings(s, s.rawResult));
    // The rounded text replaces the accumulator, so a calculation that goes on from it uses the
    // rounded value; rawResult keeps the digits from before.
    s.accumulator = s.roundedText;
    s.displayText = s.accumulator;
}

std::string roundingCaption(RoundingMode mode) {
    return std::string(kRoundingCaptions[static_cast<std::size_t>(mode)]);
}

std::string decimalCaption(DecimalSetting setting) {
    return std::string(kDecimalCaptions[static_cast<std::size_t>(setting)]);
}

std::optional<RoundingMode> roundingModeForCaption(std::string_view caption) {
    return valueForCaption<RoundingMode>(kRoundingCaptions, caption);
}

std::optional<DecimalSetting> decimalSettingForCaption(std::string_view caption) {
    return valueForCaption<DecimalSetting>(kDecimalCaptions, caption);
}

std::string roundingCodeForCaption(std::string_view caption) {
    const auto mode = roundingModeForCaption(caption);
    return mode ? std::string(stateText(*mode)) : "";
}

std::string decimalCodeForCaption(std::string_view caption) {
    const auto setting = decimalSettingForCaption(caption);
    return setting ? std::string(stateText(*setting)) : "";
}

}  // namespace cenke
