/*
 * Checks the conversion of a number text into Chinese capital money wording, together with its
 * status, rounding flag and figures. A table of fixed pairs pins exact wordings, and further tests
 * pin the rounded figures, the rounding note and the refusals. A generated run then builds amounts
 * in 分, writes them as decimal text, converts them and has a small reader turn the wording back
 * into 分, so that both ends must agree. The reader pays no heed to where 零 stands, so the run also
 * searches the wording for misplaced ones.
 */
#include "session/capital_amount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace cenke {
namespace {

struct WrittenCase {
    const char* number;
    const char* text;
    // True when a nonzero digit past the second decimal is dropped, whichever way the rounding
    // goes: 1.004 and 1.005 both set it, 12.000000 does not.
    bool rounded;
};

const WrittenCase kWritten[] = {
    // The examples of the rules for filling in bills.
    {"1409.50", "人民币壹仟肆佰零玖元伍角", false},
    {"6007.14", "人民币陆仟零柒元壹角肆分", false},
    {"1680.32", "人民币壹仟陆佰捌拾元零叁角贰分", false},
    {"107000.53", "人民币壹拾万柒仟元零伍角叁分", false},
    {"16409.02", "人民币壹万陆仟肆佰零玖元零贰分", false},
    {"325.04", "人民币叁佰贰拾伍元零肆分", false},
    {"15", "人民币壹拾伍元整", false},
    {"100000", "人民币壹拾万元整", false},
    {"123456789.01", "人民币壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元零壹分", false},
    {"100", "人民币壹佰元整", false},
    // The 万 place zero: no 零 before a 仟, one 零 where the run goes on below it.
    {"1007000", "人民币壹佰万柒仟元整", false},
    {"1000500", "人民币壹佰万零伍佰元整", false},
    {"100010", "人民币壹拾万零壹拾元整", false},
    {"10005", "人民币壹万零伍元整", false},
    // The 元 place and the 角 place.
    {"1680", "人民币壹仟陆佰捌拾元整", false},
    {"1680.3", "人民币壹仟陆佰捌拾元零叁角", false},
    {"1680.02", "人民币壹仟陆佰捌拾元零贰分", false},
    {"325.40", "人民币叁佰贰拾伍元肆角", false},
    {"10.05", "人民币壹拾元零伍分", false},
    {"0.32", "人民币叁角贰分", false},
    {"0.04", "人民币肆分", false},
    {".5", "人民币伍角", false},
    {"1234.", "人民币壹仟贰佰叁拾肆元整", false},
    // Runs across 万 and 亿.
    {"100000001", "人民币壹亿零壹元整", false},
    {"100001000", "人民币壹亿壹仟元整", false},
    {"1010000000", "人民币壹拾亿壹仟万元整", false},
    {"200000000", "人民币贰亿元整", false},
    {"100000000.1", "人民币壹亿元零壹角", false},
    {"1000000000000", "人民币壹万亿元整", false},
    {"1000100000000", "人民币壹万零壹亿元整", false},
    {"1000000001000", "人民币壹万亿壹仟元整", false},
    {"1000000000005", "人民币壹万亿零伍元整", false},
    // 10 to 19 in each group.
    {"19", "人民币壹拾玖元整", false},
    {"110000", "人民币壹拾壹万元整", false},
    {"1200000000", "人民币壹拾贰亿元整", false},
    {"13000000000000", "人民币壹拾叁万亿元整", false},
    // The largest amounts the display shows.
    {"999999999999999", "人民币玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整",
     false},
    {"123456789012345", "人民币壹佰贰拾叁万肆仟伍佰陆拾柒亿捌仟玖佰零壹万贰仟叁佰肆拾伍元整",
     false},
    {"-123456789012345.000000",
     "人民币负壹佰贰拾叁万肆仟伍佰陆拾柒亿捌仟玖佰零壹万贰仟叁佰肆拾伍元整", false},
    {"1.23456789012345e+14", "人民币壹佰贰拾叁万肆仟伍佰陆拾柒亿捌仟玖佰零壹万贰仟叁佰肆拾伍元整",
     false},
    // Rounded half up to 分, on the digits, away from zero.
    {"1.005", "人民币壹元零壹分", true},
    {"1.004", "人民币壹元整", true},
    {"0.995", "人民币壹元整", true},
    {"9.999", "人民币壹拾元整", true},
    {"1234.5678", "人民币壹仟贰佰叁拾肆元伍角柒分", true},
    {"-1.005", "人民币负壹元零壹分", true},
    {"0.005", "人民币壹分", true},
    {"12.000000", "人民币壹拾贰元整", false},
    {"5e-3", "人民币壹分", true},
    {"1.5e-08", "人民币零元整", true},
    {"1e-999999999", "人民币零元整", true},
    // Negative and zero.
    {"-325.04", "人民币负叁佰贰拾伍元零肆分", false},
    {"0", "人民币零元整", false},
    {"0.", "人民币零元整", false},
    {"-0.00", "人民币零元整", false},
    {"-0.001", "人民币零元整", true},
};

TEST(CapitalAmount, WritesEachAmount) {
    for (const WrittenCase& c : kWritten) {
        const CapitalAmount amount = capitalAmount(c.number);
        EXPECT_EQ(amount.status, CapitalStatus::Written) << c.number;
        EXPECT_EQ(amount.text, c.text) << c.number;
        EXPECT_EQ(amount.rounded, c.rounded) << c.number;
    }
}

TEST(CapitalAmount, GivesTheFiguresItWrote) {
    EXPECT_EQ(capitalAmount("1.005").figures, "1.01");
    // The sign goes once rounding leaves zero, so the figures are 0.00 and not -0.00.
    EXPECT_EQ(capitalAmount("-0.001").figures, "0.00");
    EXPECT_EQ(capitalAmount("-12.5").figures, "-12.50");
    EXPECT_EQ(capitalAmount("1.5e-08").figures, "0.00");
    EXPECT_EQ(capitalRoundingNote(capitalAmount("1.005")), "已四舍五入到分：1.01");
    EXPECT_EQ(capitalRoundingNote(capitalAmount("1.5")), "");
}

TEST(CapitalAmount, RefusesWhatIsNoAmount) {
    for (const char* text :
         {"",     "-",   ".",      "-.",    "abc", "1.2.3", "1e",  "1e+", "e5", "inf",
          "-inf", "nan", "错误！", "1,000", " 12", "12 ",   "--1", "12-", "+5", "0x10"}) {
        const CapitalAmount amount = capitalAmount(text);
        EXPECT_EQ(amount.status, CapitalStatus::NotANumber) << text;
        EXPECT_EQ(amount.text, "") << text;
    }
    // The limit of 15 whole digits holds after rounding: 999999999999999.995 has 15, but carries
    // to 1000000000000000, which has 16. The last exponent does not even fit in 32 bits.
    for (const char* text :
         {"1e+15", "1000000000000000", "999999999999999.995", "-1e+300", "1e+999999999999"}) {
        const CapitalAmount amount = capitalAmount(text);
        EXPECT_EQ(amount.status, CapitalStatus::TooLarge) << text;
        EXPECT_EQ(amount.text, "") << text;
    }
    EXPECT_EQ(capitalRefusal(CapitalStatus::TooLarge), "金额超过 15 位整数，无法写成大写。");
    EXPECT_NE(capitalRefusal(CapitalStatus::NotANumber), "");
}

// Reads a capital text back into 分, as a clerk checking the cheque would.
std::int64_t readBack(const std::string& text) {
    const std::string digits[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    const struct {
        const char* name;
        std::int64_t scale;
    } places[] = {{"拾", 10}, {"佰", 100}, {"仟", 1000}};
    // A digit waits in digit until a unit takes it; section gathers the part below 万, and wan and
    // yi hold what 万 and 亿 have closed. For 壹拾万柒仟元零伍角叁分, 拾 makes section 10, 万 makes wan 100000, 仟
    // makes section 7000, 元 makes fen 10700000, and 角 and 分 add 50 and 3, giving 10700053.
    std::int64_t yi = 0, wan = 0, section = 0, digit = 0, fen = 0;
    bool negative = false;
    // Starts past the prefix without looking at it, so the caller must have checked that it is
    // there.
    std::size_t i = std::string("人民币").size();
    const auto at = [&](const std::string& word) {
        return text.compare(i, word.size(), word) == 0;
    };
    while (i < text.size()) {
        bool matched = false;
        for (int d = 0; d < 10 && !matched; ++d) {
            if (at(digits[d])) {
                // 零 reads as the digit 0 and adds nothing to the sum.
                digit = d;
                i += digits[d].size();
                matched = true;
            }
        }
        for (const auto& p : places) {
            if (!matched && at(p.name)) {
                section += digit * p.scale;
                // Cleared so that a later 万, 亿 or 元 does not add the digit again: 伍拾元 would
                // otherwise read as 55.
                digit = 0;
                i += std::string(p.name).size();
                matched = true;
            }
        }
        const struct {
            const char* word;
            std::function<void()> apply;
        } words[] = {
            {"负", [&] { negative = true; }},
            {"万",
             [&] {
                 wan += (section + digit) * 10000;
                 section = digit = 0;
             }},
            {"亿",
             [&] {
                 // Everything before 亿 is scaled, a closed 万 part included: 壹万零壹亿 gives (10000 +
                 // 1) * 100000000. Clearing wan lets a 万 after 亿 count from zero.
                 yi = (wan + section + digit) * 100000000;
                 wan = section = digit = 0;
             }},
            {"元",
             [&] {
                 // Amounts below one 元 have no 元 in their wording and skip this step: 叁角贰分 is just
                 // 30 + 2.
                 fen += (yi + wan + section + digit) * 100;
                 yi = wan = section = digit = 0;
             }},
            {"角",
             [&] {
                 fen += digit * 10;
                 digit = 0;
             }},
            {"分",
             [&] {
                 fen += digit;
                 digit = 0;
             }},
            {"整", [] {}},
        };
        for (const auto& w : words) {
            if (!matched && at(w.word)) {
                w.apply();
                i += std::string(w.word).size();
                matched = true;
            }
        }
        // No word matched, so the position has not moved and the loop would never end.
        if (!matched) {
            ADD_FAILURE() << "unexpected text in " << text;
            return -1;
        }
    }
    return negative ? -fen : fen;
}

// Any amount of up to 15 whole digits, with many zeros, reads back as itself, in the allowed
// characters only, with never two 零 together nor a 零 before a unit.
TEST(CapitalAmount, ReadsBackAsTheAmountItWrites) {
    // The fixed seed gives the same amounts on each run, so a failure can be repeated.
    std::mt19937_64 random(20261214);
    for (int n = 0; n < 20000; ++n) {
        // Up to 17 digits of 分 are 15 whole digits and two decimals, the largest size that can be
        // written; this also fits in 64 bits.
        const int length = 1 + static_cast<int>(random() % 17);
        std::string figures;
        for (int k = 0; k < length; ++k)
            figures += random() % 2 ? '0' : static_cast<char>('1' + random() % 9);
        const std::int64_t fen = std::stoll(figures);
        // The last two digits are written one by one to keep their zeros: 705 分 becomes 7.05.
        const std::string number = (n % 3 == 0 ? "-" : "") + std::to_string(fen / 100) + "." +
                                   std::to_string(fen % 100 / 10) + std::to_string(fen % 10);
        const CapitalAmount amount = capitalAmount(number);
        ASSERT_EQ(amount.status, CapitalStatus::Written) << number;
        // Zero drops the minus sign, and its 零元 is on the list of wrong texts below, so it is
        // checked apart.
        if (fen == 0) {
            EXPECT_EQ(amount.text, "人民币零元整") << number;
            continue;
        }
        ASSERT_EQ(amount.text.rfind("人民币", 0), 0u) << number;
        EXPECT_EQ(readBack(amount.text), n % 3 == 0 ? -fen : fen) << number << " " << amount.text;
        for (const char* wrong :
             {"一", "二", "两", "十", "毛", "另", "0", "零零", "零万", "零亿", "零元", "零整"}) {
            EXPECT_EQ(amount.text.find(wrong), std::string::npos) << number << " " << amount.text;
        }
        const bool endsAtYuan = fen % 100 == 0;
        // 整 takes three bytes in UTF-8. Comparing with endsAtYuan checks both ways: whole 元 must
        // end in 整, and amounts with 角 or 分 must not.
        EXPECT_EQ(amount.text.size() >= 3 && amount.text.substr(amount.text.size() - 3) == "整",
                  endsAtYuan)
            << number << " " << amount.text;
    }
}

}  // namespace
}  // namespace cenke
