#pragma once

// An amount in Chinese capital numerals (大写金额), as cheques and settlement vouchers are
// filled in: "人民币壹仟肆佰零玖元伍角".
//
// Zeros: one 零 for a run of zeros between non-zero digits ("陆仟零柒元"). Where a run ends at
// a group's last place (万, 亿, 万亿) and the next place down is not zero, the 零 is left out
// ("壹拾万柒仟元"); where the 元 place or the 角 place is zero and a 角 or 分 follows, a 零
// follows 元 ("捌拾元零叁角", "伍元零肆分"). An amount ending at 元 ends with 整; one ending at
// 角 or 分 does not. Below one 元 the 元 is not written ("人民币叁角贰分").

#include <string>
#include <string_view>

namespace cenke {

// The most digits before the point: those a double carries, so that every digit written is one
// the display really holds.
inline constexpr int kCapitalMaxWholeDigits = 15;

enum class CapitalStatus {
    Written,
    NotANumber,  // not "-"? digits with at most one "." and an optional exponent
    TooLarge,    // more than kCapitalMaxWholeDigits before the point once rounded to 分
};

struct CapitalAmount {
    CapitalStatus status = CapitalStatus::NotANumber;
    std::string text;      // "人民币…" when written
    std::string figures;   // the amount in 分 as written, "1409.50", "-0.02"; empty if refused
    bool rounded = false;  // a non-zero digit below 分 was rounded away
};

// Reads a number as the display or a user writes it ("1409.5", "-12.", "1.5e-08", "1e+15")
// and writes it out. Digits below 分 are rounded half up (away from zero), on the digits
// themselves. An exponent form is written out first, so a tiny one comes to 人民币零元整 and
// a large one is too large. A negative amount reads 人民币负…; zero never carries 负.
CapitalAmount capitalAmount(std::string_view number);

// The desktop's texts: why an amount was refused, and the note that it was rounded.
std::string capitalRefusal(CapitalStatus status);
std::string capitalRoundingNote(const CapitalAmount& amount);

}  // namespace cenke
