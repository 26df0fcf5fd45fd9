#include "tape/line_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tape/tape_model.h"

namespace cenke::tape {
namespace {

const std::string kLongText = "a line's text well beyond the short-string room";

TapeLine filled(const std::string& printed) {
    TapeLine line;
    line.time = "2026-12-14T21:15:03+08:00";
    line.key = "＋";
    line.marker = "＋";
    line.value = "12";
    line.printed = printed;
    line.calculation = 7;
    line.keys = "1 2 ＋";
    line.keyedNumber = 1;
    line.recalled = true;
    line.legacy = true;
    return line;
}

// Cleared and filled again, a batch reads as a new one would: every line it hands out is
// empty, whatever the line in its room held before.
TEST(LineBatch, HandsOutEmptyLinesWhateverTheirRoomHeldBefore) {
    LineBatch batch;
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(batch.empty());
        for (int i = 0; i < 3; ++i) {
            TapeLine& line = batch.add();
            EXPECT_EQ(line, TapeLine{});
            line = filled(kLongText + std::to_string(i));
        }
        ASSERT_EQ(batch.size(), 3u);
        EXPECT_EQ(batch[2].printed, kLongText + "2");
        batch.clear();
    }
}

TEST(LineBatch, PutsALineFirstAndGivesItsLinesAwayInOrder) {
    LineBatch batch;
    batch.add().printed = "second";
    batch.add().printed = "third";
    EXPECT_EQ(batch.addFront(), TapeLine{});
    batch.front().printed = "first";
    std::vector<std::string> printed;
    for (const TapeLine& line : batch) printed.push_back(line.printed);
    EXPECT_EQ(printed, (std::vector<std::string>{"first", "second", "third"}));

    const std::vector<TapeLine> taken = batch.take();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].printed, "first");
    EXPECT_EQ(taken[2].printed, "third");
    EXPECT_TRUE(batch.empty());
}

// Once the tape holds as many lines as it keeps, a printed line hands the room of the one it
// replaces back to the batch, so the next key's line is written without allocating.
TEST(LineBatch, TakesBackTheRoomOfTheLineAFullTapeLetsGo) {
    TapeModel model(fixedClock("2026-12-14T21:15:03+08:00"), 1);
    LineBatch batch;
    batch.add() = filled(kLongText + " (first)");
    model.printFrom(batch);
    batch.add() = filled(kLongText + " (second)");
    model.printFrom(batch);
    EXPECT_TRUE(batch.empty());
    ASSERT_EQ(model.lines().size(), 1u);
    EXPECT_EQ(model.lines().back().printed, kLongText + " (second)");

    TapeLine& next = batch.add();
    EXPECT_EQ(next, TapeLine{});
    EXPECT_GE(next.printed.capacity(), kLongText.size());
    EXPECT_GE(next.time.capacity(), std::string("2026-12-14T21:15:03+08:00").size());
}

}  // namespace
}  // namespace cenke::tape
