#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"

namespace cenke {
namespace {

TEST(Utf8, WellFormedTextsOnly) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"12345678901234567890", true},
        {"岑柯 ＋ 1/x", true},
        {"\xF0\x9F\x98\x80", true},   // U+1F600
        {"\x80", false},              // a stray continuation byte
        {"abcdefgh\xE4\xB9", false},  // cut after the ASCII fast path
        {"\xC0\xAF", false},          // overlong "/"
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"12345678\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf8, SequenceLengths) {
    EXPECT_EQ(utf8SequenceLength("a", 0), 1u);
    EXPECT_EQ(utf8SequenceLength("乘", 0), 3u);
    EXPECT_EQ(utf8SequenceLength("乘", 1), 0u);
    EXPECT_EQ(utf8SequenceLength("\xF0\x9F\x98\x80", 0), 4u);
}

}  // namespace
}  // namespace cenke
