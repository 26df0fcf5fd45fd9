/*
 * Checks both directions of number traffic with the clipboard: pasted text becomes a list of
 * calculator key presses or a notice, and displayed text becomes plain copy text. Accepted pastes
 * are also pressed one by one on a freshly reset engine, so the keys are judged by the entry they
 * leave and not just by their names. Refused pastes must give no keys and a notice that is not
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tape/clipboard_number.h"

namespace cenke::tape {
namespace {

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& k : keys) text += (text.empty() ? "" : " ") + k;
    return text;
}

struct AcceptedPaste {
    const char* text;
    const char* keys;   // space-separated
    const char* entry;  // what the keys leave in the entry from a fresh start
};

// Each table row runs as a test of its own, so a row that fails does not hide the rest.
class PasteAccepted : public ::testing::TestWithParam<AcceptedPaste> {};

TEST_P(PasteAccepted, TypesTheNumberAsItsKeys) {
    const AcceptedPaste& c = GetParam();
    const PasteResult result = parsePaste(c.text);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(joined(result.keys), c.keys);
    // The keys really give the number: the entry limits let every key through.
    CalcState s;
    resetEngine(s);
    IgnoreErrors ignore;
    for (const std::string& key : result.keys) pressKey(s, key, ignore);
    EXPECT_EQ(s.displayText, c.entry);
}

// The sign is pressed last, so "-12.5" ends in ＋/－, and leading zeros are dropped, so "0.5" starts
// at the point. The longest rows sit on the limits of thirteen whole digits and twenty characters;
// one more of either is in the refused table.
const AcceptedPaste kAccepted[] = {
    {"1234", "1 2 3 4", "1234"},
    {"  1,234.50 \r\n", "1 2 3 4 . 5 0", "1234.50"},
    {"-12.5", "1 2 . 5 ＋/－", "-12.5"},
    {"1 234 567", "1 2 3 4 5 6 7", "1234567"},
    {"12\u00A0345", "1 2 3 4 5", "12345"},
    {"\t98,765,432.1\t", "9 8 7 6 5 4 3 2 . 1", "98765432.1"},
    {"0.5", ". 5", "0.5"},
    {".5", ". 5", "0.5"},
    {"-.25", ". 2 5 ＋/－", "-0.25"},
    {"007", "7", "7"},
    {"0", "0", "0."},
    {"-0", "0", "0."},
    {"5.", "5 .", "5."},
    {"1234567890123", "1 2 3 4 5 6 7 8 9 0 1 2 3", "1234567890123"},
    {"1234567890123.456789", "1 2 3 4 5 6 7 8 9 0 1 2 3 . 4 5 6 7 8 9", "1234567890123.456789"},
    {"0.123456789012345678", ". 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8", "0.123456789012345678"},
};

INSTANTIATE_TEST_SUITE_P(Table, PasteAccepted, ::testing::ValuesIn(kAccepted));

struct RefusedPaste {
    const char* text;
    const char* why;
};

class PasteRefused : public ::testing::TestWithParam<RefusedPaste> {};

TEST_P(PasteRefused, GivesNoKeysAndANotice) {
    const PasteResult result = parsePaste(GetParam().text);
    EXPECT_TRUE(result.keys.empty()) << joined(result.keys);
    EXPECT_FALSE(result.error.empty());
}

// Separators must cut the whole part into groups of three after a first group of one to three,
// with one kind throughout: "1,234.50" passes, "12,34" and "1,234 567" do not.
const RefusedPaste kRefused[] = {
    {"", "nothing"},
    {" \n ", "only white space"},
    {"abc", "letters"},
    {"12a", "a letter after digits"},
    {"1.2.3", "two points"},
    {"1,5", "a decimal comma would be read as a thousands mark"},
    {"12,34", "a group of two"},
    {"1,2345", "a group of four"},
    {"1234,567", "a first group of four"},
    {"1,234 567", "two kinds of separator"},
    {",123", "a separator first"},
    {"1,", "a separator last"},
    {"1.234,5", "a separator in the decimals"},
    {"1 2", "a space between single digits"},
    {"1e5", "an exponent"},
    {"--5", "two signs"},
    {"+5", "a plus sign"},
    {"5-", "a trailing minus"},
    {"- 5", "a space after the sign"},
    {"-", "a sign alone"},
    {".", "a point alone"},
    {"\xEF\xBC\x91\xEF\xBC\x92", "full-width digits"},
    {"12345678901234", "fourteen whole digits"},
    {"1234567890123.4567890", "twenty-one characters"},
    {"0.1234567890123456789", "twenty-one characters as typed (0. and 19 digits)"},
};

INSTANTIATE_TEST_SUITE_P(Table, PasteRefused, ::testing::ValuesIn(kRefused));

TEST(PasteNotice, TellsTooLongApartFromNotANumber) {
    // Notices are compared with each other and not with fixed wording, so their text can change as
    // long as these cases stay distinct.
    EXPECT_NE(parsePaste("12345678901234").error, parsePaste("abc").error);
    EXPECT_NE(parsePaste("").error, parsePaste("abc").error);
}

TEST(CopyText, GivesTheNumberWithoutGroupMarksOrABarePoint) {
    // A bare point at the end is dropped, but zeros after a point stay: "-12.50" is copied as it
    // is.
    EXPECT_EQ(copyText("0."), "0");
    EXPECT_EQ(copyText("1234."), "1234");
    EXPECT_EQ(copyText("1,234,567.25"), "1234567.25");
    EXPECT_EQ(copyText("-12.50"), "-12.50");
    EXPECT_EQ(copyText("1.5e-08"), "1.5e-08");
    EXPECT_EQ(copyText("1e+20"), "1e+20");
}

TEST(CopyText, LeavesATextThatIsNoNumberAlone) {
    EXPECT_EQ(copyText("CENKE-2026"), "CENKE-2026");
    EXPECT_EQ(copyText("inf"), "inf");
    EXPECT_EQ(copyText(""), "");
}

}  // namespace
}  // namespace cenke::tape
