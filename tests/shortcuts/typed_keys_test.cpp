/*
 * Checks the lookup from one typed character to the calculator key it presses: characters it must
 * know, texts it must refuse, and the table itself, whose entries must be unique and name real
 * keys.
 */
#include "shortcuts/typed_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/key_button.h"

namespace cenke::shortcuts {
namespace {

TEST(TypedKeys, EachCharacterNamesItsCalculatorKey) {
    const struct {
        std::string_view typed;
        std::string_view key;
    } cases[] = {
        {"0", "0"},  {"7", "7"},     {".", "."},     {"+", "＋"},  {"-", "－"},
        {"*", "×"},  {"/", "÷"},     {"=", "＝"},    {"\r", "＝"}, {"%", "％"},
        {"\b", "→"}, {"\x1b", "AC"}, {"\x7f", "CE"},
    };
    for (const auto& c : cases) {
        const auto key = typedKeyFor(c.typed);
        ASSERT_TRUE(key.has_value()) << c.typed;
        EXPECT_EQ(*key, c.key) << c.typed;
    }
}

TEST(TypedKeys, OtherTextRunsNothing) {
    // The full-width "＋" and "×" are key names, not typed characters, and a line feed is refused
    // though a carriage return gives "＝".
    for (std::string_view text : {"", "a", "A", ",", "＋", "×", "00", "\t", " ", "++", "\n"}) {
        EXPECT_FALSE(typedKeyFor(text).has_value()) << text;
    }
}

TEST(TypedKeys, EveryEntryIsOneCharacterForAKeyOfTheKeypad) {
    std::set<std::string_view> seen;
    for (const TypedKey& t : kTypedKeys) {
        EXPECT_EQ(t.character.size(), 1u) << t.character;
        // A set refuses a value it already holds, so second is false for a repeated character.
        EXPECT_TRUE(seen.insert(t.character).second) << "twice: " << t.character;
        EXPECT_TRUE(isButtonKey(t.key)) << t.key;
    }
}

}  // namespace
}  // namespace cenke::shortcuts
