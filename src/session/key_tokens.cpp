/*
 * Looks a written token up as a key text first, then as an alias, and only when both fail spells
 * it out as a number, so a key's own name wins.
 */
#include "session/key_tokens.h"

#include "engine/key_table.h"

namespace cenke {

namespace {

// Several characters, digits and at most one point: keyed one character at a time.
std::optional<std::vector<std::string>> numberKeys(std::string_view token) {
    if (token.size() < 2) return std::nullopt;
    int points = 0;
    for (char c : token) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // "12.5" passes with one point and gives "1", "2", ".", "5"; "1.2.3" has two and is refused.
    if (points > 1 || points == static_cast<int>(token.size())) return std::nullopt;
    std::vector<std::string> keys;
    for (char c : token) keys.emplace_back(1, c);
    return keys;
}

}  // namespace

std::optional<std::vector<std::string>> keysForToken(std::string_view token) {
    const KeyInfo* key = findKey(token);
    if (key == nullptr) key = findKeyByAlias(token);
    if (key != nullptr) return std::vector<std::string>{std::string(key->text)};
    return numberKeys(token);
}

}  // namespace cenke
