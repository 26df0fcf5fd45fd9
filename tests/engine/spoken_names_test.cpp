// The words a screen reader says for each key: there, distinct, and never the drawing marks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/key_table.h"

namespace cenke {
namespace {

TEST(SpokenNames, EveryKeyHasItsOwnWords) {
    std::set<std::string_view> seen;
    for (const KeyInfo& key : kKeys) {
        EXPECT_FALSE(key.spokenName.empty()) << key.text;
        // insert reports false when the words are already in the set, so the later of two keys
        // with the same words fails.
        EXPECT_TRUE(seen.insert(key.spokenName).second) << key.spokenName;
        // Searches for each mark inside the words, not just for equal texts. The ASCII "+" and the
        // full-width "＋" are different characters and need their own entries.
        for (const char* drawing : {"×", "·", "−", "/x", "÷", "√", "→", "＋", "－", "+", "="}) {
            EXPECT_EQ(key.spokenName.find(drawing), std::string_view::npos)
                << key.text << ": " << key.spokenName;
        }
    }
}

TEST(SpokenNames, SayWhatTheKeyMeans) {
    const std::pair<const char*, const char*> meanings[] = {
        {"×", "乘"},         {"÷", "除"},         {"√", "平方根"}, {"1/x", "倒数"},
        {"x/x", "分子 1–9"}, {"＋/－", "正负号"}, {"→", "退格"},   {"M＋", "记忆加"},
        {"M－", "记忆减"},   {".", "小数点"},     {"7", "七"},     {"AC", "全部清除"},
    };
    for (const auto& [text, spoken] : meanings) {
        const KeyInfo* key = findKey(text);
        // Stops the test here, since the next line would read through a null pointer.
        ASSERT_NE(key, nullptr) << text;
        EXPECT_EQ(key->spokenName, spoken) << text;
    }
}

}  // namespace
}  // namespace cenke
