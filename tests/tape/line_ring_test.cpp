#include "tape/line_ring.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace cenke::tape {
namespace {

TapeLine numbered(int n) {
    TapeLine line;
    line.printed = "line " + std::to_string(n) + " of the tape, long enough for the heap";
    // A negative n wraps to a huge unsigned value here, so the random test tells restored lines
    // apart by their printed text.
    line.calculation = static_cast<std::uint64_t>(n);
    return line;
}

// Hands `line` to the ring as the tape does, on a line of its own.
void push(LineRing& ring, TapeLine line) {
    auto held = std::make_unique<TapeLine>(std::move(line));
    ring.push_back(held);
}

std::vector<std::string> printedOf(const LineRing& ring) {
    std::vector<std::string> out;
    for (const TapeLine& line : ring) out.push_back(line.printed);
    return out;
}

std::vector<std::string> printedOf(const std::deque<TapeLine>& lines) {
    std::vector<std::string> out;
    for (const TapeLine& line : lines) out.push_back(line.printed);
    return out;
}

// Whatever is done to it, the ring holds what a deque cut to the newest `capacity` lines holds,
// and reads the same by index, from either end and through its iterators.
TEST(LineRing, HoldsTheNewestLinesAsADequeCutToItsCapacityWould) {
    std::mt19937 random(14);
    for (const std::size_t capacity : {1u, 2u, 7u, 64u}) {
        LineRing ring(capacity);
        std::deque<TapeLine> expected;
        int next = 0;
        for (int step = 0; step < 3000; ++step) {
            const unsigned what = random() % 100;
            if (what < 90) {
                push(ring, numbered(next));
                expected.push_back(numbered(next++));
                if (expected.size() > capacity) expected.pop_front();
            } else if (what < 96) {
                // Lines restored from a store go before those printed since.
                std::vector<TapeLine> restored;
                for (unsigned i = random() % (2 * capacity + 2); i > 0; --i)
                    restored.push_back(numbered(-next - static_cast<int>(i)));
                std::vector<TapeLine> all = ring.take();
                EXPECT_TRUE(ring.empty());
                all.insert(all.begin(), restored.begin(), restored.end());
                ring.assign(std::move(all));
                expected.insert(expected.begin(), restored.begin(), restored.end());
                while (expected.size() > capacity) expected.pop_front();
            } else if (what < 98) {
                ring.clear();
                expected.clear();
            }
            ASSERT_EQ(ring.size(), expected.size());
            ASSERT_EQ(printedOf(ring), printedOf(expected)) << "capacity " << capacity;
            if (!expected.empty()) {
                ASSERT_EQ(ring.front().printed, expected.front().printed);
                ASSERT_EQ(ring.back().printed, expected.back().printed);
                const std::size_t i = random() % expected.size();
                ASSERT_EQ(ring[i].printed, expected[i].printed);
                ASSERT_EQ((ring.end() - static_cast<std::ptrdiff_t>(expected.size() - i))->printed,
                          expected[i].printed);
            }
        }
    }
}

TEST(LineRing, ACapacityOfNoneKeepsOneLine) {
    LineRing ring(0);
    push(ring, numbered(1));
    push(ring, numbered(2));
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring.front().calculation, 2u);
}

TEST(LineRing, TheNewestLinesCopyOutInOrder) {
    LineRing ring(3);
    for (int n = 1; n <= 5; ++n) push(ring, numbered(n));
    const std::deque<TapeLine> shown(ring.end() - 2, ring.end());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].calculation, 4u);
    EXPECT_EQ(shown[1].calculation, 5u);
    const std::vector<TapeLine> all(ring.begin(), ring.end());
    EXPECT_EQ(all.front().calculation, 3u);
}

// A full ring gives back the line a new one replaces, to be filled again: the same line, its
// texts where they were; one not yet full keeps every line it is given.
TEST(LineRing, AFullRingHandsBackTheLineItLetsGo) {
    LineRing ring(2);
    std::unique_ptr<TapeLine> line = std::make_unique<TapeLine>(numbered(1));
    ring.push_back(line);
    EXPECT_EQ(line, nullptr);
    push(ring, numbered(2));
    line = std::make_unique<TapeLine>(numbered(3));
    const TapeLine* oldest = &ring.front();
    const char* oldestText = ring.front().printed.data();
    ring.push_back(line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line.get(), oldest);
    EXPECT_EQ(line->printed.data(), oldestText);
    EXPECT_EQ(line->calculation, 1u);
    EXPECT_EQ(ring.front().calculation, 2u);
    EXPECT_EQ(ring.back().calculation, 3u);
}

}  // namespace
}  // namespace cenke::tape
