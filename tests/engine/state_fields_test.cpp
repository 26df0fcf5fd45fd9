// Key sequences checked against the engine fields they must leave behind.
#include <gtest/gtest.h>

#include "key_sequence.h"

namespace cenke::testing {
namespace {

// One row checks one field, so key sequences are repeated where several fields matter.
struct FieldCase {
    // Key names separated by spaces, in ASCII even where the engine's own text is not: "+" leaves
    // "＋" in lastOperatorKey.
    const char* keys;
    // The field is named by text, so a single test body serves rows about different fields.
    const char* field;
    // Compared as text, so "", "0" and "0." are three different results; an empty memory is not a
    // memory of zero.
    const char* value;
    // The rounding caption, then the decimal caption, as in {"CUT", "Add2"}. The default lets a
    // row leave them out.
    Selectors selectors = {};
};

// googletest finds this by argument-dependent lookup and prints the row with it when a test fails,
// so it must stay in the namespace of FieldCase.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << "[" << c.keys << "] " << c.field << "=" << c.value;
}

class StateField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(StateField, HasTheExpectedValue) {
    const FieldCase& c = GetParam();
    // Only the state after the last key is compared; the steps before it are not checked.
    EXPECT_EQ(fieldValue(replay(c.keys, c.selectors).last().state, c.field), c.value);
}

// In these rows pendingOp is 1 after +, 3 after × and 4 after ÷, and 0 when nothing waits.
// Division by zero is refused: "8 / 0 +" still shows 4, so the + was not taken and the ÷ is still
// pending. M+ first completes a pending operation: "3 * 4 M+ 10 M-" stores 12 and then takes off
// 10, leaving 2. With Add2, "1234 M+" stores 12.34.
const FieldCase kFields[] = {
    // Right after start most keys only show "0.".
    {"sqrt", "lastAction", "启动"},
    {"GT", "lastAction", "启动"},
    {"MRC", "lastAction", "启动"},
    {"<-", "lastAction", "启动"},
    {"=", "lastAction", "启动"},
    {"x/x", "numerator", "2"},
    {"x/x", "lastAction", "启动"},
    {"+", "lastOperatorKey", "＋"},
    {"+", "pendingOp", "0"},
    // Number entry.
    {"2 + 3 = 4", "accumulator", ""},
    {"2 + 3 = 4", "pendingOp", "0"},
    {"2 + + 3 = 4", "constantMark", "符号加等号"},
    {"2 + + 3 = 4", "constantOperand", "5"},
    {"2 + 3 = 4", "constantMark", "0"},
    {"2 + 3", "accumulator", "2"},
    {"2 + 3", "pendingOp", "1"},
    {"5 + 3 EX 7", "exStep", "0"},
    // Editing.
    {"123 <- <- <-", "lastAction", "启动"},
    {"12 + <-", "pendingOp", "0"},
    {"12 + <-", "entry", "1"},
    {"5 + 3 <- <-", "lastAction", "运算"},
    {"5 + +/-", "pendingOp", "1"},
    {"5 + +/-", "accumulator", "-5"},
    {"5 M+ CE", "memory", "5"},
    {"5 M+ AC", "memory", ""},
    {"2 + 3 = CE", "grandTotal", "5"},
    {"2 + 3 = AC", "grandTotal", ""},
    {"x/x 5/4 ... AC", "numerator", "2"},
    {"x/x 5/4 ... AC", "roundingMode", "2"},
    {"x/x 5/4 ... CE", "decimalSetting", "2"},
    // Root and fraction.
    {"8 1/x 1/x", "lastAction", "数字"},
    {"3 + 4 = 1/x 1/x", "lastAction", "等于"},
    {"5 * 1/x", "pendingOp", "0"},
    {"5 * 1/x", "savedOperatorSymbol", "×"},
    {"5 * 1/x 1/x", "pendingOp", "3"},
    {"9 sqrt", "subAction", "数根"},
    {"5 + 9 sqrt", "pendingOp", "1"},
    {"8 1/x 5", "fractionBase", ""},
    // Recall and step back.
    {"5 M+ 2 MRC MRC", "memory", ""},
    {"5 + EX", "lastAction", "启动"},
    {"5 + EX EX", "pendingOp", "1"},
    {"5 + 3 + EX EX", "pendingOp", "1"},
    {"12 EX", "exStep", "1"},
    {"12 EX EX", "exStep", "0"},
    {"0 / / EX", "stepResult", "0."},
    {"0 / / EX", "stepOperator", "0"},
    {"2 / 3 = ... ...", "rawResult", "0.666666666666667", {"5/4", "2"}},
    {"2 / 3 = ... ...", "rawCaptured", "1", {"5/4", "2"}},
    {"5/4", "accumulator", "0.", {"5/4", "F"}},
    // Operators, equals, percent, memory.
    {"8 / 0 +", "pendingOp", "4"},
    {"8 / 0 +", "lastAction", "运算"},
    {"8 / 0 =", "pendingOp", "4"},
    {"8 / 0 =", "lastAction", "运算"},
    {"8 / 0.00 =", "lastAction", "运算"},
    {"0 / =", "lastAction", "运算"},
    {"0 / =", "pendingOp", "4"},
    {"10 + 5 % =", "lastAction", "百分"},
    {"10 + 5 = %", "lastAction", "等于"},
    {"50 %", "lastAction", "数字"},
    {"50 %", "accumulator", ""},
    {"5 + %", "lastAction", "运算"},
    {"3 * 4 M+", "memory", "12"},
    {"3 * 4 M+ 10 M-", "memory", "2"},
    {"M+", "memory", ""},
    {"8 / 0 M+", "memory", ""},
    {"8 / 0 M+", "lastAction", "运算"},
    {"0 / M+", "memory", ""},
    {"1234 M+", "memory", "12.34", {"5/4", "Add2"}},
    {"1 / 3 M+", "memory", "0.333333333333333", {"5/4", "2"}},
    {"2 + 3 = M+", "memory", "5"},
    // Backspace on a number that is not keyed clears as CE does; memory and grand total stay.
    {"0.00006 M+ MRC <-", "lastAction", "启动", {"5/4", "2"}},
    {"0.00006 M+ MRC <-", "entry", "", {"5/4", "2"}},
    {"0.00006 M+ MRC <-", "memory", "6e-05", {"5/4", "2"}},
    {"1 / 100000 = <-", "grandTotal", "1e-05"},
    {"1 / 100000 = <-", "accumulator", ""},
    {"0 1/x <-", "fractionBase", ""},
    {"6 +/- <-", "entry", ""},
    {"6 +/- <-", "lastAction", "退位"},
    {"5 +/- + <-", "entry", ""},
    {"5 +/- + <-", "pendingOp", "0"},
    // An empty register recalls as 0.
    {"4 M- GT", "entry", "0."},
    {"4 M- GT", "lastAction", "调G"},
    {"5 = MRC", "entry", "0."},
    {"9 = GT GT 4 M- GT +", "accumulator", "0."},
    {"9 = 5 <- +", "rawResult", "0."},
    // No "-0" in any field a rounding writes.
    {"0.003 - 0.008 =", "accumulator", "0.00", {"CUT", "Add2"}},
    {"0.003 - 0.008 =", "roundedText", "0.00", {"CUT", "Add2"}},
    {"0.003 - 0.008 =", "stepResult", "0.00", {"CUT", "Add2"}},
    {"0.5 +/- <- M+", "accumulator", "0."},
    {"0.5 +/- <- M+", "memory", "0"},
};
// Each row becomes a test of its own, numbered by its place in the array. A row put in the middle
// renumbers those after it, so go by the printed keys and not the number.
INSTANTIATE_TEST_SUITE_P(Keys, StateField, ::testing::ValuesIn(kFields));

}  // namespace
}  // namespace cenke::testing
