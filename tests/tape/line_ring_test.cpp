/*
 * Runs the ring of tape lines beside a plain deque that is trimmed by hand, and after each random
 * step compares size, order and access by index, by iterator and from both ends. Two small tests
 * then fix the lowest capacity and the copying of the newest lines through iterators.
 */
#include "tape/line_ring.h"

#include <gtest/gtest.h>

#include <deque>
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
            // Out of 100 values, 90 add a line, 6 restore, 2 clear, and the last 2 change nothing
            // and just repeat the checks.
            const unsigned what = random() % 100;
            if (what < 90) {
                ring.push_back(numbered(next));
                expected.push_back(numbered(next++));
                if (expected.size() > capacity) expected.pop_front();
            } else if (what < 96) {
                // Lines restored from a store go before those printed since.
                std::vector<TapeLine> restored;
                // Up to 2 * capacity + 1 lines, so a restore alone can overflow the ring. Counting
                // i down puts the oldest first: with next at 10 and three lines, the numbers are
                // -13, -12 and -11.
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
            // Guards front(), back() and the modulo below, which is undefined for a size of 0.
            if (!expected.empty()) {
                ASSERT_EQ(ring.front().printed, expected.front().printed);
                ASSERT_EQ(ring.back().printed, expected.back().printed);
                const std::size_t i = random() % expected.size();
                ASSERT_EQ(ring[i].printed, expected[i].printed);
                // With 7 lines and i at 2 this is end() - 5, again index 2, reached backwards from
                // the end.
                ASSERT_EQ((ring.end() - static_cast<std::ptrdiff_t>(expected.size() - i))->printed,
                          expected[i].printed);
            }
        }
    }
}

TEST(LineRing, ACapacityOfNoneKeepsOneLine) {
    LineRing ring(0);
    ring.push_back(numbered(1));
    ring.push_back(numbered(2));
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring.front().calculation, 2u);
}

TEST(LineRing, TheNewestLinesCopyOutInOrder) {
    LineRing ring(3);
    // Five lines into room for three leave 3, 4 and 5, so the last two are 4 and 5.
    for (int n = 1; n <= 5; ++n) ring.push_back(numbered(n));
    const std::deque<TapeLine> shown(ring.end() - 2, ring.end());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].calculation, 4u);
    EXPECT_EQ(shown[1].calculation, 5u);
    const std::vector<TapeLine> all(ring.begin(), ring.end());
    EXPECT_EQ(all.front().calculation, 3u);
}

}  // namespace
}  // namespace cenke::tape
