#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calc_state.h"

namespace cenke {

// `value` with exactly n decimals (no point for n = 0), rounded half up, away from zero, on the
// decimal digits of its 15-digit text: 2.675 -> "2.68", -2.5 -> "-3" at no decimals. A magnitude
// of 10^15 or more keeps its exponent form ("1e+20"); zero never shows a sign.
std::string formatFixed(double value, int n);

// Pads t to n decimals; with a point and n = 0, its whole part. Zero never shows a sign.
std::string padDecimals(std::string_view t, int n);

// Drops the decimals beyond n without rounding; pads like padDecimals otherwise.
std::string cutDecimals(std::string_view t, int n);

// Cuts t to n decimals and moves it one unit of the last kept place away from zero.
// The sum is written plainly, without padding or exponent: 3.191 at two decimals gives "3.2";
// only a sum of 10^15 or more keeps its exponent form.
std::string bumpAway(std::string_view t, int n);

// Rounds `accumulator` in place by the rounding mode and the decimal setting and shows it.
// Re-rounds the stored unrounded result while `rawCaptured` is 1. An empty accumulator is
// captured as "0.". The result is at most kMaxDisplayLength characters and never "-0".
void roundResult(CalcState& s);

std::string roundingCaption(RoundingMode mode);
std::string decimalCaption(DecimalSetting setting);

// The selector value a caption names; nothing for an unknown caption.
std::optional<RoundingMode> roundingModeForCaption(std::string_view caption);
std::optional<DecimalSetting> decimalSettingForCaption(std::string_view caption);

// The codes the state shows behind the captions ("UP" -> "2", "Add2" -> "9"); empty for an
// unknown caption.
std::string roundingCodeForCaption(std::string_view caption);
std::string decimalCodeForCaption(std::string_view caption);

}  // namespace cenke
