#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cenke::shortcuts {

// A character a key types, and the calculator key it runs when no shortcut took the press.
// Going by the character rather than the key makes it work on any keyboard layout and from
// both the main keys and the numeric keypad: Shift+= and the keypad's + both type "+".
struct TypedKey {
    std::string_view character;  // UTF-8, as the key event carries it
    std::string_view key;        // KeyText, or "AC" / "CE"
};

// Return and the keypad's Enter type "\r", Back Space "\b", Esc "\x1b" and Delete "\x7f".
inline constexpr auto kTypedKeys = std::to_array<TypedKey>({
    {"0", "0"}, {"1", "1"},  {"2", "2"},   {"3", "3"},  {"4", "4"},  {"5", "5"},     {"6", "6"},
    {"7", "7"}, {"8", "8"},  {"9", "9"},   {".", "."},  {"+", "＋"}, {"-", "－"},    {"*", "×"},
    {"/", "÷"}, {"=", "＝"}, {"\r", "＝"}, {"%", "％"}, {"\b", "→"}, {"\x1b", "AC"}, {"\x7f", "CE"},
});

// The calculator key that typing `character` runs; empty for any other text.
constexpr std::optional<std::string_view> typedKeyFor(std::string_view character) {
    for (const TypedKey& t : kTypedKeys) {
        if (t.character == character) return t.key;
    }
    return std::nullopt;
}

}  // namespace cenke::shortcuts
