// Key sequences replayed against what the display, symbol and hint labels show afterwards.
#include <gtest/gtest.h>

#include "key_sequence.h"
#include "engine/number_text.h"

namespace cenke::testing {
namespace {

// One replayed sequence and its labels. A token such as "12.5" stands for several keys. An empty
// string demands a blank label, which differs from a null pointer.
struct SequenceCase {
    const char* keys;
    const char* display;           // after the last key
    const char* symbol = nullptr;  // nullptr: not checked
    const char* hint = nullptr;
    Selectors selectors = {};
};

// GoogleTest finds this through the argument's namespace, so it must stay beside SequenceCase. A
// failure then names the row, for instance "[2 / 3 =] UP/2".
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << "[" << c.keys << "] " << c.selectors.rounding << "/" << c.selectors.decimals;
}

class KeySequence : public ::testing::TestWithParam<SequenceCase> {};

// Labels are compared after the last key alone, so a row that is about an intermediate state has
// to end there.
TEST_P(KeySequence, ShowsTheExpectedLabels) {
    const SequenceCase& c = GetParam();
    const Replayed r = replay(c.keys, c.selectors);
    EXPECT_EQ(r.last().display, c.display);
    if (c.symbol) {
        EXPECT_EQ(r.last().symbol, c.symbol);
    }
    if (c.hint) {
        EXPECT_EQ(r.last().hint, c.hint);
    }
}

constexpr Selectors kTwo = {"5/4", "2"};
constexpr Selectors kTwoUp = {"UP", "2"};
constexpr Selectors kTwoCut = {"CUT", "2"};
// With Add2, a number keyed without a point counts as hundredths when it is added or subtracted:
// 1234 becomes 12.34.
constexpr Selectors kAdd2 = {"5/4", "Add2"};

// Entry stops at 13 digits without a point and at 20 characters with one, and surplus digits are
// ignored. The 00 key fills what room is left: with 19 characters present it adds a single zero. A
// first 0 is held as "0.", so a following 5 gives 0.5.
const SequenceCase kNumberEntry[] = {
    {"0", "0."},
    {"0 5", "0.5"},
    {".", "0."},
    {"5 . .", "5."},
    {"1234567890123 4", "1234567890123"},
    {"1234567890123 . 1234567", "1234567890123.123456"},
    {"0 <- 1", "0"},
    {"0 <- 00", "0"},
    {"0 <- 0", "00"},
    {"1.00000000000000000 00", "1.000000000000000000"},
    {"1.00000000000000000 00 00", "1.000000000000000000"},
    {"1.0000000000000000 00", "1.000000000000000000"},
    {"12.5 . 3", "12.53"},
    {"36152948.58316047 . 26", "CENKE-2026"},
    {"36152948.58316047 . 2", "36152948.58316047.2"},
    {"5 + 3 =", "8"},
    {"5 + 3 = 4", "4", ""},
    {"1 + 2 = 4 =", "4"},
    {"2 + + 3 = 4 =", "9", " ＋＝"},
    {"2 + + 3 = 4 = 10 =", "19"},
    {"6 * * 2 = 5 =", "60"},
    {"1 + 2 + 3 = 4 =", "10"},
    {"12 + 3 <- 4 =", "16"},
};
// After a plain "1 + 2 =" a new number starts afresh, so "4 =" shows 4. A doubled operator keeps
// the result running instead: 2 + 3 = 5, then 4 makes 9 and 10 makes 19. A chain does the same: 1
// + 2 + 3 gives 6, and "4 =" gives 10.
INSTANTIATE_TEST_SUITE_P(NumberEntry, KeySequence, ::testing::ValuesIn(kNumberEntry));

// Backspacing the last digit leaves an empty number, and the next backspace shows "0.". During a
// second operand that next backspace returns to the first one: "5 + 3 <- <-" shows 5. Pressed
// right after an operator, backspace edits the first operand and drops the operator, so "12 + <- 3
// =" is 13.
const SequenceCase kEditing[] = {
    {"123 <-", "12", " →"},   {"123 <- <-", "1"},
    {"123 <- <- <-", "0."},   {"5 <-", ""},
    {"5 <- <-", "0."},        {"12 + <-", "1"},
    {"12 + <- 3 =", "13"},    {"5 + 3 <-", ""},
    {"5 + 3 <- <-", "5"},     {"12 +/-", "-12", ""},
    {"12 +/- +/-", "12"},     {"0 +/-", "0."},
    {"5 + +/-", "-5", " ＋"}, {"5 + +/- 3 =", "-2"},
    {"2 + 3 = <-", "", " →"}, {"2 + 3 = <- 7 =", "7"},
};
// The sign key after an operator negates the first operand and keeps the operator: -5 + 3 = -2.
INSTANTIATE_TEST_SUITE_P(Editing, KeySequence, ::testing::ValuesIn(kEditing));

// A second 1/x brings back the number and the symbol from before the first. Each x/x raises the
// numerator over the same number: 2 / 8 = 0.25, up to 9 / 8 = 1.125, and the ninth press wraps
// round to 1 / 8.
const SequenceCase kRootAndFraction[] = {
    {"8 1/x", "0.125", " 1/"},
    {"8 1/x 1/x", "8", ""},
    {"8 1/x x/x", "0.25", " 2/"},
    {"8 1/x x/x x/x x/x x/x x/x x/x x/x x/x", "1.125", " 9/"},
    {"8 1/x x/x x/x x/x x/x x/x x/x x/x x/x x/x", "0.125", " 1/"},
    {"3 + 4 = 1/x", "0.142857142857143"},
    {"3 + 4 = 1/x 1/x", "7", " ＝"},
    {"5 * 1/x", "0.2"},
    {"5 * 1/x 1/x", "5", " ×"},
    {"5 * 1/x 1/x 3 =", "15"},
    {"9 sqrt", "3", " √"},
    {"9 sqrt sqrt", "1.73205080756888"},
    {"5 + 9 sqrt =", "8"},
    {"16 + sqrt", "4"},
    {"x/x", "0.", " 2/"},
    {"0 1/x", "inf"},
    {"2 +/- sqrt", "nan"},
    {"9 sqrt 1/x x/x", "0.666666666666667"},
    {"4 M+ 1/x x/x", "0.5"},
    {"6 M- <- 1/x", "inf"},
    {"6 M- <- 1/x 1/x", "0."},
};
// The reciprocal of zero and the root of a negative are shown as inf and nan here; the refusal
// comes when such a value, or a zero, is used as a divisor.
INSTANTIATE_TEST_SUITE_P(RootAndFraction, KeySequence, ::testing::ValuesIn(kRootAndFraction));

// MRC and GT recall on the first press and clear their register on the second, while the recalled
// number stays. EX steps back to the operand or result before the last step and, pressed again,
// returns: "5 + 3 + 2 = EX" shows 8, then 10.
const SequenceCase kRecallAndSelectors[] = {
    {"5 M+ 2 MRC", "5", " MR", " M=5"},
    {"5 M+ 2 MRC MRC", "5", "", " "},
    {"2 + 3 = GT", "5", " GT", " G=5"},
    {"2 + 3 = GT * 2 =", "10"},
    {"2 + 3 = GT GT", "5", "", " "},
    {"7 GT", "7", "", ""},
    {"7 MRC", "7", "", ""},
    {"2 + 3 = 9 * GT =", "45"},
    {"12 EX", "0."},
    {"12 EX EX", "12"},
    {"5 + 3 + EX", "5", " ＋"},
    {"5 + 3 + EX EX", "8", " ＋"},
    {"5 + EX", "0."},
    {"5 + EX EX", "5", " ＋"},
    {"5 + EX EX 3 =", "8"},
    {"5 + 3 = EX", "5", " ＋"},
    {"5 + 3 = EX EX", "8"},
    {"5 + 3 + 2 = EX", "8"},
    {"5 + 3 + 2 = EX EX", "10"},
    {"100 + 10 % 5 + 1 % EX", "5"},
    {"5 + 3 EX", "5"},
    {"5 + 3 EX EX", "3"},
    {"5 + 3 EX EX =", "8"},
    {"0 / / EX", "0.", ""},
    {"0 / / EX EX", "0.", " ÷"},
    {"0 / / EX EX 4 =", "0"},
    {"0 / / EX . EX", "0."},
    {"2 / 3 =", "0.67", nullptr, nullptr, kTwo},
    {"2 / 3 = ...", "0.667", nullptr, nullptr, kTwo},
    {"2 / 3 = ... ...", "0.6667", nullptr, nullptr, kTwo},
    {"2 / 3 = 5/4", "0.67", nullptr, nullptr, kTwo},
    {"2 / 3 = 5/4 5/4", "0.66", nullptr, nullptr, kTwo},
    {"5/4", "0.00", nullptr, nullptr, kTwo},
    {"...", "0", nullptr, nullptr},
    {"...", "0.", nullptr, nullptr, kAdd2},
    {"5/4", "0.00", nullptr, nullptr, kAdd2},
};
INSTANTIATE_TEST_SUITE_P(RecallAndSelectors, KeySequence, ::testing::ValuesIn(kRecallAndSelectors));

// G sums the finished results: "2 + 3 = = =" gives 5 + 8 + 11 = 24. Each working percent key adds
// its result too, 110 + 121 = 231, but "=" straight after a percent adds nothing. In the hint, G
// stands before M.
const SequenceCase kSymbolAndHint[] = {
    {"2 + 3 =", "5", " ＝", " G=5"},
    {"2 + 3 = 4 * 5 =", "20", " ＝", " G=25"},
    {"2 * 3 *", "6", " ×"},
    {"2 * 3 * =", "36", " ×＝"},
    {"7 M+ 3 MRC", "7", " MR", " M=7"},
    {"7 M+ 3 MRC MRC", "7", "", " "},
    {"2 + 3 = 7 M+", "7", " M＋", " G=5 M=7"},
    {"7 M-", "7", " M－", " M=-7"},
    {"7 M+ 2 + 3 =", "5", " ＝", " G=5 M=7"},
    {"8 1/x x/x 5", "5", ""},
    {"2 + 3 = AC", "0.", "", ""},
    {"100 + 10 %", "110", " %", " G=110"},
    {"100 + 10 % =", "110", " %", " G=110"},
    {"100 + 10 % = =", "110", " %", " G=110"},
    {"100 + 10 % %", "121", " %", " G=231"},
    {"10 + 5 = %", "15", " ＝", " G=15"},
    {"2 + 3 = = =", "11", " ＝", " G=24"},
};
INSTANTIATE_TEST_SUITE_P(SymbolAndHint, KeySequence, ::testing::ValuesIn(kSymbolAndHint));

// Keys work from left to right without precedence, so 2 + 3 * 4 is 20. A second, different
// operator replaces the first, while the same one doubled before "=" uses the result as both
// operands: 6 * 6 = 36.
const SequenceCase kOperators[] = {
    {"5 + * 3 =", "15"},
    {"2 + 3 * 4", "4"},
    {"2 + 3 *", "5", " ×"},
    {"2 + 3 * 4 =", "20"},
    {"8 / 0 +", "8", " ÷"},
    {"8 / 0 + 2 =", "4"},
    {"+", "0.", ""},
    {"7 = * 2 =", "14"},
    {"1234 + 66 =", "13.00", nullptr, nullptr, kAdd2},
    {"12 * 3 =", "36.00", nullptr, nullptr, kAdd2},
    {"12 / 4 =", "3.00", nullptr, nullptr, kAdd2},
    {"1234 - 34 =", "12.00", nullptr, nullptr, kAdd2},
    {"1234 +", "12.34", nullptr, nullptr, kAdd2},
    {"1 / 3 * 3 =", "0.99", nullptr, nullptr, kTwo},
    {"100000000000 * 1000000000 =", "1e+20"},
    {"100000000000 * 1000000000 = * 2 =", "2e+20"},
};
INSTANTIATE_TEST_SUITE_P(Operators, KeySequence, ::testing::ValuesIn(kOperators));

const SequenceCase kRounding[] = {
    {"1 / 3 =", "0.333333333333333"},
    {"2 / 3 =", "0.67", nullptr, nullptr, kTwo},
    {"2 / 3 =", "0.67", nullptr, nullptr, kTwoUp},
    {"2 / 3 =", "0.66", nullptr, nullptr, kTwoCut},
    {"1.21 / 10 =", "0.12", nullptr, nullptr, kTwo},
    {"1.21 / 10 =", "0.13", nullptr, nullptr, kTwoUp},
    {"1.21 / 10 =", "0.12", nullptr, nullptr, kTwoCut},
    {"5 =", "5.00", nullptr, nullptr, kTwo},
    {"5 =", "5.00", nullptr, nullptr, kTwoUp},
    {"5 =", "5.00", nullptr, nullptr, kTwoCut},
    {"7 / 2 =", "4", nullptr, nullptr, {"5/4", "0"}},
    {"7 / 2 =", "4", nullptr, nullptr, {"UP", "0"}},
    {"7 / 2 =", "3", nullptr, nullptr, {"CUT", "0"}},
    {"3.191 =", "3.2", nullptr, nullptr, kTwoUp},
    {"0.2 =", "0.20", nullptr, nullptr, kTwoUp},
    {"3.100 +", "3.1", nullptr, nullptr, {"UP", "1"}},
    {"3.2 +/- =", "-4", nullptr, nullptr, {"UP", "0"}},
    {"3.2 +/- =", "-3", nullptr, nullptr, {"CUT", "0"}},
    {"2.675 =", "2.68", nullptr, nullptr, kTwo},
    {"1.005 =", "1.01", nullptr, nullptr, kTwo},
    {"2.5 +/- =", "-3", nullptr, nullptr, {"5/4", "0"}},
    {"1.5 / 100000000 =", "0.00", nullptr, nullptr, kTwoCut},
    {"1.5 / 100000000 =", "0.01", nullptr, nullptr, kTwoUp},
    {"1.5 / 100000000 =", "0.000000", nullptr, nullptr, {"5/4", "6"}},
    {"1.5 / 1000000 =", "0.000002", nullptr, nullptr, {"5/4", "6"}},
    {"5. +", "5.", nullptr, nullptr, {"CUT", "Add2"}},
    {"5. + 5/4", "5.00", nullptr, nullptr, {"CUT", "Add2"}},
    {"5. +", "5.00", nullptr, nullptr, {"UP", "Add2"}},
    {"12.345 =", "12.35", nullptr, nullptr, kAdd2},
    {"12.345 =", "12.35", nullptr, nullptr, {"UP", "Add2"}},
    {"12.345 =", "12.34", nullptr, nullptr, {"CUT", "Add2"}},
    {"12.5 =", "12.50", nullptr, nullptr, {"CUT", "Add2"}},
    {"12.345 M+ =", "12.34", nullptr, nullptr, {"CUT", "Add2"}},
    {"1 / 0 =", "1.00", nullptr, nullptr, kTwo},
    {"0 1/x +", "inf", nullptr, nullptr, kTwo},
};
// A typed point exempts a number from hundredths entry, so "5." stays five. A refused division
// still shows its dividend with the chosen places, and inf passes through rounding unchanged.
INSTANTIATE_TEST_SUITE_P(Rounding, KeySequence, ::testing::ValuesIn(kRounding));

// Without a second operand, plus and minus start from 0, times from the number itself and division
// from 1: 5 gives 5, -5, 25 and 0.2. Each further "=" applies 5 again, giving 10, -10, 125 and
// 0.04.
const SequenceCase kEquals[] = {
    {"5 + =", "5"},
    {"5 + = =", "10"},
    {"5 - =", "-5"},
    {"5 - = =", "-10"},
    {"5 * =", "25"},
    {"5 * = =", "125"},
    {"5 / =", "0.2"},
    {"5 / = =", "0.04"},
    {"8 / 0 =", "8", " ÷"},
    {"8 / 0 = 2 =", "4"},
    {"8 / 0.00 =", "8", " ÷", ""},
    {"5 =", "5"},
    {"5 = =", "5"},
    {"5 =", "5.00", nullptr, nullptr, kTwo},
    {"1234 =", "12.34", nullptr, nullptr, kAdd2},
    {"10 + 5 % =", "10.5"},
    {"9 sqrt =", "3"},
    {"16 + 9 sqrt =", "19"},
    {"16 + sqrt =", "4"},
    {"8 1/x =", "0.125"},
    {"5 + 8 1/x =", "5.125"},
    {"5 M+ 2 MRC + 1 =", "6"},
};
INSTANTIATE_TEST_SUITE_P(Equals, KeySequence, ::testing::ValuesIn(kEquals));

// For plus and minus the percentage is taken of the first operand: 200 + 20. Times divides the
// product by 100, and division multiplies the quotient by 100. A repeated percent applies the same
// rate to the new result: 110 + 11 = 121.
const SequenceCase kPercent[] = {
    {"200 + 10 %", "220"},       {"200 - 10 %", "180"},
    {"200 * 10 %", "20"},        {"20 / 200 %", "10"},
    {"100 + 10 % %", "121"},     {"1000 - 10 % %", "810"},
    {"200 * 10 % %", "2"},       {"50 %", "50", ""},
    {"5 * %", "0.25"},           {"5 / %", "20"},
    {"5 + %", "5", " ＋"},       {"5 - %", "5", " －"},
    {"10 + 5 = %", "15", " ＝"}, {"10 * 33.333 %", "3.33", nullptr, nullptr, kTwo},
    {"8 / 0 %", "8", " ÷"},      {"8 / 0 % 2 %", "400"},
    {"8 / 0.00 %", "8", " ÷"},   {"0 / %", "0.", " ÷"},
    {"5 + 0 / %", "20", " %"},   {"10 + 5 % 3 =", "3"},
    {"200 + 10 % * 2 =", "440"},
};
// Without a second operand, times and division use the first: 5 * 5 / 100 = 0.25 and 100 / 5 = 20.
// Plus and minus change nothing in that case, and neither does a percent pressed after "=".
INSTANTIATE_TEST_SUITE_P(Percent, KeySequence, ::testing::ValuesIn(kPercent));

// M+ and M- first finish a pending calculation and then store its result: 3 * 4 puts 12 into
// memory. This result is not rounded to the chosen places, unlike one finished by "=": 1 / 3 is
// stored in full, or as 0.33 after "=".
const SequenceCase kMemory[] = {
    {"3 * 4 M+", "12", " M＋", " M=12"},
    {"3 * 4 M+ 10 M-", "10", " M－", " M=2"},
    {"5 M+ M+", "5", " M＋", " M=10"},
    {"2 + 3 = M+", "5", " M＋", " G=5 M=5"},
    {"5 * M+", "25", nullptr, " M=25"},
    {"1 / 3 M+", "0.333333333333333", nullptr, " M=0.333333333333333", kTwo},
    {"1 / 3 = M+", "0.33", nullptr, " G=0.33 M=0.33", kTwo},
    {"1234 M+", "12.34", nullptr, " M=12.34", kAdd2},
    {"M+", "0.", "", ""},
    {"8 / 0 M+", "8", " ÷", ""},
    {"8 / 0.00 M+", "8", " ÷", ""},
    {"0 / M+", "0.", " ÷", ""},
    {"5 M+ 3 + 4 =", "7", " ＝", " G=7 M=5"},
    {"5 M+ AC MRC", "0.", "", ""},
    {"5 M+ CE 1 MRC", "5", " MR", " M=5"},
    {"4 sqrt 1/x M+", "0.5", " M＋", " M=0.5"},
    {"5 + 4 sqrt 1/x M-", "5.5", " M－", " M=-5.5"},
};
// AC empties memory, CE keeps it.
INSTANTIATE_TEST_SUITE_P(Memory, KeySequence, ::testing::ValuesIn(kMemory));

// Every key leaves a number: exponent forms, "inf" and "nan" are never edited digit by digit.
const SequenceCase kNumbersStayNumbers[] = {
    {"0.00006 M+ MRC <- 9 9 9 9 9 9 9 9 9 +", "999999999.00", nullptr, nullptr, kTwo},
    {"0.00006 M+ MRC <- 1 2 3 =", "123.00", nullptr, nullptr, kTwo},
    {"0.00006 M+ MRC <-", "0.", "", " M=6e-05", kTwo},
    {"1 / 100000 = <-", "0.", "", " G=1e-05"},
    {"100000000000 * 1000000000 = <-", "0."},
    {"0 1/x <-", "0."},
    {"0 1/x +/- <-", "0."},
    {"2 +/- sqrt <-", "0."},
    {". 1/x <-", "0."},
    {"4 +/- sqrt <-", "0."},
    {"6 +/- <-", "0.", " →"},
    {"6 +/- <- 5", "5"},
    {"5 +/- + <-", "0."},
    {"0.0005 +/- <-", "-0.000"},
    {"0.0005 +/- <- 1", "-0.0001"},
    {"0.00006 M+ MRC 1/x 1/x 9", "9"},
    {"0 1/x 1/x", "0."},
    {"36152948.58316047 . 3", "36152948.58316047."},
    {"36152948.58316047 . 2 <- <-", "36152948.58316047"},
    {"36152948.58316047 . 26 5", "5"},
    {"36152948.58316047 . 26 +", "0", " ＋"},
};
// Dropping one character from 6e-05 would leave another number, so backspace discards an exponent
// form whole and the next digit starts afresh. A plain decimal is edited as usual, sign included:
// -0.0005 becomes -0.000 and then -0.0001.
INSTANTIATE_TEST_SUITE_P(NumbersStayNumbers, KeySequence, ::testing::ValuesIn(kNumbersStayNumbers));

// A result keeps to the display: fixed decimals below 10^15, the 15-digit exponent form above,
// and 0 for a magnitude far below the last decimal place.
const SequenceCase kResultLength[] = {
    {"8031000 * 6000000000000 *", "4.8186e+19", nullptr, nullptr, {"UP", "6"}},
    {"8031000 * 6000000000000 * =", "2.321890596e+39", " ×＝", nullptr, {"UP", "6"}},
    {"100000000000 * 1000000000 =", "1e+20", nullptr, nullptr, kTwo},
    {"100000000000 * 1000000000 =", "1e+20", nullptr, nullptr, kAdd2},
    {"100000000000 * 10000 =", "1e+15", nullptr, nullptr, {"CUT", "6"}},
    {"99999999999 * 9999.99999999 =", "999999999989000.00", nullptr, nullptr, kTwoCut},
    {"999999999999 . 9 * 1000 =", "1e+15", nullptr, nullptr, {"UP", "0"}},
    {"1 / 1000000000000 / 1000000000000 =", "0.00", nullptr, nullptr, kTwo},
    {"1 / 1000000000000 / 1000000000000 = ... ... ...", "0.00", nullptr, nullptr, {"UP", "F"}},
    {"0.000000000000000001 =", "0.00", nullptr, nullptr, kTwoUp},
    {"0.00000000000001 =", "0.01", nullptr, nullptr, kTwoUp},
    {"1 / 1000000000000 / 1000000000000 =", "0.000000", nullptr, nullptr, {"CUT", "6"}},
    {"1 / 1000000000000 / 1000000000000 =", "0.00", nullptr, nullptr, kAdd2},
    {"1 / 1000000000000 / 1000000000000 =", "1e-24"},
    {"1 / 1000000000000 =", "0.000001", nullptr, nullptr, {"UP", "6"}},
    {"123456789012 * 1000 +/- =", "-123456789012000.000000", nullptr, nullptr, {"5/4", "6"}},
    // A result in exponent form has no point, but is no amount keyed in hundredths.
    {"100000000000 * 100000000 = + 5 =", "1e+19", nullptr, nullptr, kAdd2},
    {"100000000000 * 100000000 + + 5 =", "1e+19", nullptr, nullptr, kAdd2},
};
// The limit applies after operand rounding: with UP and no places, 999999999999.9 becomes 10^12 at
// the "×" key, and times 1000 that reaches 10^15. UP lifts 10^-14 to 0.01 but shows 10^-18 as
// 0.00. Under Add2 the 5 is added as 0.05, while 1e+19 is not divided by 100.
INSTANTIATE_TEST_SUITE_P(ResultLength, KeySequence, ::testing::ValuesIn(kResultLength));

// An empty grand total or memory is recalled as 0; an earlier result never comes back.
const SequenceCase kEmptyRegisters[] = {
    {"9 = GT GT 4 M- GT + 3 =", "3"},
    {"4 M- GT", "0.", " GT"},
    {"1 2 M+ GT +", "0.000", nullptr, nullptr, {"CUT", "3"}},
    {"5 = MRC", "0.", " MR"},
    {"5 = MRC + 3 =", "3"},
    {"5 M+ MRC MRC 7 M+ MRC MRC =", "7"},
    {"9 = 5 <- +", "0."},
    {"9 = 5 <- + 3 =", "3"},
    {"6 <- M+", "0.", " M＋", " M=0"},
    {"6 <- =", "0.00", nullptr, nullptr, kTwo},
};
// In the first row GT twice clears the 9 and the later GT recalls 0, so the sum is 3. An operand
// erased by backspace also counts as 0, otherwise "9 = 5 <- + 3 =" would pick up the 9 again.
INSTANTIATE_TEST_SUITE_P(EmptyRegisters, KeySequence, ::testing::ValuesIn(kEmptyRegisters));

// A rounded zero shows no sign, whichever rounding produced it.
const SequenceCase kNoNegativeZero[] = {
    {"0.003 - 0.008 =", "0.00", nullptr, nullptr, {"CUT", "Add2"}},
    {"0.5 +/- <- =", "0.00", nullptr, nullptr, kTwoCut},
    {"0.5 +/- <- =", "0.00", nullptr, nullptr, kTwoUp},
    {"0.5 +/- <- <- =", "0.00", nullptr, nullptr, kAdd2},
    {"0.5 +/- <- <- =", "0.00", nullptr, nullptr, {"CUT", "Add2"}},
    {"1000 +/- 1/x =", "0.00", nullptr, nullptr, {"CUT", "Add2"}},
    {"0.5 +/- <- =", "0."},
    {"0.5 +/- <- M+", "0.", nullptr, " M=0"},
    {"0.004 +/- = ...", "0", nullptr, nullptr, {"CUT", "F"}},
    {"0.004 +/- = ... ... ...", "0.00", nullptr, nullptr, {"CUT", "F"}},
    {"0.004 +/- = ... ... ...", "0.00", nullptr, nullptr, {"5/4", "F"}},
    {"0.0000004 +/- =", "0.00", nullptr, nullptr, kTwoCut},
};
// Negative zero arises in two ways: a small negative is rounded away, as -0.005 is with CUT, or
// backspacing -0.5 leaves "-0.". The stored memory value loses the sign too.
INSTANTIATE_TEST_SUITE_P(NoNegativeZero, KeySequence, ::testing::ValuesIn(kNoNegativeZero));

// Every refused division goes back to the state after "÷", whatever text the zero has; the
// calculation then goes on with a new divisor.
const SequenceCase kRefusedDivision[] = {
    {"5 / 0 =", "5", " ÷", ""},
    {"5 / 0.00 =", "5", " ÷", ""},
    {"5 / 0.00 M+", "5", " ÷", ""},
    {"5 / 0.00 M-", "5", " ÷", ""},
    {"9 M+ 5 / 0.000 M- MRC", "9", " MR", " M=9"},
    {"5 / 0.0 %", "5", " ÷"},
    {"5 / 0.00000001 =", "5", " ÷", ""},
    {"5 / 0.05 +/- <- =", "5", " ÷", ""},
    {"5 / 4 +/- sqrt M+", "5", " ÷", ""},
    {"5 / 4 +/- sqrt =", "5", " ÷", ""},
    {"5 / 4 +/- sqrt 1/x =", "5", " ÷", ""},
    {"8 / 0 <- =", "8", " ÷", ""},
    {"8 / 0 <- M+", "8", " ÷", ""},
    {"5 / 0.00 +", "5", " ÷"},
    {"5 / 0.00 = 4 =", "1.25", " ＝", " G=1.25"},
    {"5 / 0.00 = 4 =", "1.25", nullptr, nullptr, kTwo},
    {"5 / 0.00 / 4 =", "1.25"},
    {"5 / 0.00 + 4 =", "1.25"},
    {"5 / 0.0 % 4 %", "125"},
    {"5 / 0.00 M+ 4 M+", "1.25", " M＋", " M=1.25"},
    {"2 + 3 = 5 / 0.00 =", "5", " ÷", ""},
};
// The key that triggers the refusal has no further effect: "5 / 0.00 + 4 =" keeps "÷" and gives
// 1.25. A divisor edited down to -0.0 and one as small as 0.00000001 are refused as well.
INSTANTIATE_TEST_SUITE_P(RefusedDivision, KeySequence, ::testing::ValuesIn(kRefusedDivision));

// UP moves a value by one unit only when it cuts a non-zero digit.
const SequenceCase kRoundingUp[] = {
    {"7.000 =", "7", nullptr, nullptr, {"UP", "0"}},
    {"1.5000 =", "1.50", nullptr, nullptr, kTwoUp},
    {"1.5001 =", "1.51", nullptr, nullptr, kTwoUp},
    {"0.0000 =", "0.00", nullptr, nullptr, kTwoUp},
    {"2.500 =", "2.50", nullptr, nullptr, {"UP", "Add2"}},
    {"2.501 =", "2.51", nullptr, nullptr, {"UP", "Add2"}},
    {"3.100 +", "3.1", nullptr, nullptr, {"UP", "1"}},
    {"3.191 =", "3.2", nullptr, nullptr, {"UP", "1"}},
    {"3.100 +/- =", "-3.1", nullptr, nullptr, {"UP", "1"}},
};
// Trailing zeros are no reason to move: 1.5000 stays 1.50 while 1.5001 becomes 1.51. The sign
// makes no difference, so -3.100 stays -3.1.
INSTANTIATE_TEST_SUITE_P(RoundingUp, KeySequence, ::testing::ValuesIn(kRoundingUp));

// After an operator an empty register is the 0 of the second operand; while a number is
// being keyed it changes nothing.
const SequenceCase kEmptyRegisterAfterOperator[] = {
    {"6 * GT =", "0"},
    {"6 * GT", "0.", " GT"},
    {"8 / GT =", "8", " ÷", ""},
    {"5 + MRC", "0.", " MR"},
    {"5 + MRC =", "5"},
    {"2 + 3 = GT GT GT - 1 =", "-1"},
    {"5 GT", "5"},
    {"5 MRC", "5"},
    {"5 + 3 GT =", "8"},
};
// A recalled 0 is a real operand: 6 * 0 is 0, and 8 / 0 is refused. With three GT presses the
// second clears the total, so the third recalls 0 and 0 - 1 is -1.
INSTANTIATE_TEST_SUITE_P(EmptyRegisterAfterOperator, KeySequence,
                         ::testing::ValuesIn(kEmptyRegisterAfterOperator));

// A backspace that leaves only a sign shows "0." and lets the next digit start afresh.
const SequenceCase kBackspaceOverSign[] = {
    {"8 +/- <-", "0.", " →"}, {"8 +/- <- 4", "4"},       {"8 +/- <- . 5", "0.5"},
    {"8 +/- = <- 4", "4"},    {"5 + 8 +/- <- 4 =", "9"},
};
// This holds for a negated result and for a second operand too: in "5 + 8 +/- <- 4 =" the sum
// still waits and gives 9.
INSTANTIATE_TEST_SUITE_P(BackspaceOverSign, KeySequence, ::testing::ValuesIn(kBackspaceOverSign));

// The rows first fill memory with 9 and bring the grand total to 2, so that a changed or emptied
// register would show.
TEST(RefusedDivision, LeavesMemoryAndGrandTotalAlone) {
    for (const char* keys :
         {"9 M+ 2 = 5 / 0 =", "9 M+ 2 = 5 / 0.00 =", "9 M+ 2 = 5 / 0.00 M+", "9 M+ 2 = 5 / 0. M-",
          "9 M+ 2 = 5 / 0.000 %", "9 M+ 2 = 5 / 4 +/- sqrt M+", "9 M+ 2 = 5 / 4 +/- sqrt =",
          "9 M+ 2 = 5 / 0.0 <- =", "9 M+ 2 = 5 / 0.00 / 3 =", "9 M+ 2 = 0 / M+",
          "9 M+ 2 = 0 / ="}) {
        const Replayed r = replay(keys);
        // Without this check a row that reports nothing would pass, as the loop below would skip
        // all its steps.
        ASSERT_FALSE(r.messages().empty()) << keys;
        // Each reporting step is compared with the one before it, so the loop starts at the second
        // step.
        for (std::size_t i = 1; i < r.steps.size(); ++i) {
            if (r.steps[i].messages.empty()) continue;
            EXPECT_EQ(r.steps[i].state.memory, r.steps[i - 1].state.memory) << keys;
            EXPECT_EQ(r.steps[i].state.grandTotal, r.steps[i - 1].state.grandTotal) << keys;
            EXPECT_EQ(r.steps[i].symbol, " ÷") << keys;
        }
    }
}

TEST(StepRecord, KeepsTheAsciiPercentThroughStepBackAndRedo) {
    // The key text is the full-width percent sign, but the step is recorded with the ASCII one.
    // Going back and forward through the steps must not exchange them.
    EXPECT_EQ(replay("5 + 10 %").last().state.stepOperator, "%");
    EXPECT_EQ(replay("5 + 10 % EX EX").last().state.stepOperator, "%");
}

TEST(KeySequenceDisplays, LongestResultFillsTheDisplayBound) {
    const Replayed r = replay("123456789012 * 1000 +/- =", {"5/4", "6"});
    // Sign, 15 digits, point and six decimals make 23 characters, the most a result below 10^15
    // can need with six places.
    EXPECT_EQ(r.last().display.size(), static_cast<std::size_t>(kMaxDisplayLength));
    // Its negation and a recall of it keep to the bound too.
    for (const char* keys : {"123456789012 * 1000 = +/-", "123456789012 * 1000 +/- = M+ MRC",
                             "123456789012 * 1000 +/- = GT", "123456789012 * 1000 +/- = <-"}) {
        // All steps are measured, not just the last, because an intermediate display could
        // overflow as well.
        for (const auto& step : replay(keys, {"UP", "6"}).steps) {
            EXPECT_LE(step.display.size(), static_cast<std::size_t>(kMaxDisplayLength)) << keys;
        }
    }
}

TEST(KeySequenceDisplays, RepeatedEqualsRepeatsTheLastOperation) {
    // Each typed digit is a step of its own, which is why the 10 in a later row first appears as
    // 1. The operator step repeats the number already shown.
    EXPECT_EQ(replay("2 + 3 = = =").displays(), "2 2 3 5 8 11");
    EXPECT_EQ(replay("2 * 3 = =").displays(), "2 2 3 6 18");
    EXPECT_EQ(replay("10 - 2 = =").displays(), "1 10 10 2 8 6");
    EXPECT_EQ(replay("100 / 2 = =").displays(), "1 10 100 100 2 50 25");
}

TEST(KeySequenceDisplays, SelectorCaptionsCycle) {
    const Replayed rounding = replay("5/4 5/4 5/4");
    EXPECT_EQ(rounding.steps[0].roundingCaption, "UP");
    EXPECT_EQ(rounding.steps[1].roundingCaption, "CUT");
    EXPECT_EQ(rounding.last().roundingCaption, "5/4");

    // Nine presses pass through all the settings and end at F, where the replay began. Each
    // caption is followed by a space, hence the one at the end of the expected text.
    const Replayed decimals = replay("... ... ... ... ... ... ... ... ...");
    std::string captions;
    for (const auto& step : decimals.steps) captions += step.decimalCaption + " ";
    EXPECT_EQ(captions, "0 1 2 3 4 5 6 Add2 F ");

    const Replayed numerator = replay("x/x");
    EXPECT_EQ(numerator.last().numeratorCaption, "2");
    EXPECT_EQ(numerator.last().display, "0.");
    // With no fraction in progress the numerator still advances and its symbol appears, but the
    // displayed number stays.
    EXPECT_EQ(numerator.last().symbol, " 2/");
}

}  // namespace
}  // namespace cenke::testing
