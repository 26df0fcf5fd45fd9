/*
 * Runs the tape's file store against real files in a throw-away folder. A test typically puts
 * bytes into tape.txt, by hand or through a store, opens a TapeStore on the folder, and compares
 * the raw files left behind with text built by encodeRecord. Two outcomes are kept apart
 * throughout: a bad end of file is cut off silently, while damage further up moves the whole file
 * aside and raises one notice. Rotation, batches, clearing and failing paths follow, and the last
 * test checks the record format by itself.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tape/tape_record.h"
#include "tape/tape_store.h"
#include "tape_test_support.h"

namespace cenke::tape {
namespace {

namespace fs = std::filesystem;

using testing::lineNumber;

// Notices from the stores land in notices_ through a lambda that captures the fixture, so a store
// must not outlive its test. The stores are locals of the test bodies, which ensures that.
class TapeStoreTest : public testing::TapeFolderTest {
  protected:
    // The default limit is far above what these tests append, so rotation happens only where a
    // test passes a small maxLines.
    TapeStoreOptions options(std::size_t maxLines = 100000) {
        TapeStoreOptions o;
        o.maxLines = maxLines;
        o.syncEachLine = false;  // a throw-away directory
        o.notice = [this](const std::string& text) { notices_.push_back(text); };
        return o;
    }
    fs::path file() const { return dir_ / "tape.txt"; }
    // A missing file reads as an empty string, just like an empty one; where the difference
    // matters, use fs::exists.
    std::string readRaw(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Replaces what the file held. The temporary stream closes at the end of the statement, so the
    // bytes are there before a store opens the file.
    void writeRaw(const fs::path& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Serves both as input and as expected output, so these tests pin which records are in the
    // file and their order, not how encodeRecord spells them.
    std::string records(std::initializer_list<int> numbers) const {
        std::string text;
        for (int n : numbers) text += encodeRecord(lineNumber(n)) + "\n";
        return text;
    }
    // Matches by prefix because the rest of the name varies. Directory order is unspecified, so
    // index the result only after checking that it holds a single entry.
    std::vector<fs::path> setAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("tape.txt.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    std::vector<std::string> notices_;
};

TEST_F(TapeStoreTest, AppendedLinesComeBackAtTheNextStart) {
    // Holds the characters that would break a line-based, tab-separated format if written raw:
    // backslash, tab, line feed and carriage return.
    const TapeLine awkward{"2026-12-13T21:15:03Z", "k\\ey", "\t", "a\nb", "c\rd\\t", "p q"};
    {
        // The inner scope ends the first store, so the second one can know the lines only from the
        // file.
        TapeStore store(dir_, options());
        EXPECT_TRUE(store.open().empty());
        EXPECT_TRUE(store.append(lineNumber(1)));
        EXPECT_TRUE(store.append(awkward));
        EXPECT_TRUE(store.append(lineNumber(3)));
    }
    TapeStore again(dir_, options());
    EXPECT_EQ(again.open(), (std::vector<TapeLine>{lineNumber(1), awkward, lineNumber(3)}));
    EXPECT_EQ(again.lineCount(), 3u);
    EXPECT_TRUE(notices_.empty());
}

TEST_F(TapeStoreTest, EachLineIsOnDiskAsSoonAsItIsAppended) {
    TapeStore store(dir_, options());
    store.open();
    store.append(lineNumber(1));
    EXPECT_EQ(readRaw(file()), records({1}));  // the store is still open
    store.append(lineNumber(2));
    EXPECT_EQ(readRaw(file()), records({1, 2}));
}

TEST_F(TapeStoreTest, AppendWithoutOpenKeepsTheEarlierLines) {
    writeRaw(file(), records({1, 2}));
    TapeStore store(dir_, options());
    EXPECT_TRUE(store.append(lineNumber(3)));
    EXPECT_EQ(readRaw(file()), records({1, 2, 3}));
}

TEST_F(TapeStoreTest, OpenCanReturnOnlyTheNewestLines) {
    writeRaw(file(), records({1, 2, 3, 4}));
    TapeStore store(dir_, options());
    EXPECT_EQ(store.open(2), (std::vector<TapeLine>{lineNumber(3), lineNumber(4)}));
    // The count covers the whole file, not just the two lines returned; rotation depends on it.
    EXPECT_EQ(store.lineCount(), 4u);
    EXPECT_TRUE(store.open(0).empty());
}

TEST_F(TapeStoreTest, QuickOpenDropsATornLastLineToo) {
    writeRaw(file(), records({1, 2, 3}) + "2026-12-13T21:15");
    TapeStore store(dir_, options());
    EXPECT_EQ(store.open(2), (std::vector<TapeLine>{lineNumber(2), lineNumber(3)}));
    // The torn bytes must be gone before this write, or record 4 would be glued to
    // "2026-12-13T21:15" and make one broken line.
    EXPECT_TRUE(store.append(lineNumber(4)));
    EXPECT_EQ(readRaw(file()), records({1, 2, 3, 4}));
    EXPECT_TRUE(notices_.empty());
}

TEST_F(TapeStoreTest, DamageBeforeTheNewestLinesIsFoundAtTheFirstAppend) {
    // The junk sits before records 2 to 4, outside the two lines that open(2) returns.
    const std::string damaged = records({1}) + "junk\n" + records({2, 3, 4});
    writeRaw(file(), damaged);
    TapeStore store(dir_, options());
    // The quick open reads only the end, which is sound.
    EXPECT_EQ(store.open(2), (std::vector<TapeLine>{lineNumber(3), lineNumber(4)}));
    EXPECT_TRUE(notices_.empty());
    // The first append checks the rest, sets the damaged file aside and begins afresh.
    EXPECT_TRUE(store.append(lineNumber(5)));
    EXPECT_EQ(notices_.size(), 1u);
    ASSERT_EQ(setAsideFiles().size(), 1u);
    EXPECT_EQ(readRaw(setAsideFiles()[0]), damaged);
    // Sound records from the damaged file are not carried over; 1 to 4 stay only in the set-aside
    // copy.
    EXPECT_EQ(readRaw(file()), records({5}));
}

// The tail is a std::string with its own length because one case consists of NUL bytes.
struct TornTail {
    const char* name;
    std::string tail;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace. It
// prints the case name instead of the raw bytes.
void PrintTo(const TornTail& tail, std::ostream* out) {
    *out << tail.name;
}

class TornLastLine : public TapeStoreTest, public ::testing::WithParamInterface<TornTail> {};

// Appending record 3 after the open proves that the tail was cut from the file and not merely
// skipped while reading.
TEST_P(TornLastLine, IsDroppedAndCutFromTheFile) {
    writeRaw(file(), records({1, 2}) + GetParam().tail);
    {
        TapeStore store(dir_, options());
        EXPECT_EQ(store.open(), (std::vector<TapeLine>{lineNumber(1), lineNumber(2)}));
        EXPECT_TRUE(store.append(lineNumber(3)));
    }
    EXPECT_EQ(readRaw(file()), records({1, 2, 3}));
    EXPECT_TRUE(notices_.empty());
    EXPECT_TRUE(setAsideFiles().empty());
}

// A record counts only once its line feed is written: the complete record 3 without one is
// dropped, so the later append leaves it in the file once, not twice. A final line that ends
// properly but has too few fields is treated as torn as well. The four NULs need the explicit
// length, as a plain literal would end at the first.
INSTANTIATE_TEST_SUITE_P(
    Tails, TornLastLine,
    ::testing::Values(TornTail{"NoLineFeed", encodeRecord(lineNumber(3)).substr(0, 30)},
                      TornTail{"CutInsideAChineseCharacter",
                               "2026-12-13T21:15:03Z\tAC\t\t\t\t\xE6\xB3"},
                      TornTail{"WholeRecordButNoLineFeed", encodeRecord(lineNumber(3))},
                      TornTail{"LastLineNotARecord", "2026-12-13T21:15:03Z\tAC\n"},
                      TornTail{"OnlyJunkAfterTheLastLineFeed", std::string("\0\0\0\0", 4)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapeStoreTest, TornOnlyLineLeavesAnEmptyTape) {
    writeRaw(file(), "2026-12-13T21:1");
    TapeStore store(dir_, options());
    EXPECT_TRUE(store.open().empty());
    EXPECT_EQ(readRaw(file()), "");
}

// Here the content is the entire file, not something added after sound records.
struct Damage {
    const char* name;
    std::string content;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFile : public TapeStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsSetAsideUntouchedWithOneNoticeAndANewTapeBegins) {
    const std::string damaged = GetParam().content;
    writeRaw(file(), damaged);
    TapeStore store(dir_, options());
    EXPECT_TRUE(store.open().empty());
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_NE(notices_[0].find("tape.txt"), std::string::npos) << notices_[0];
    // The notice has to fit on one line, whatever the damaged file contains.
    EXPECT_EQ(notices_[0].find('\n'), std::string::npos);
    const std::vector<fs::path> kept = setAsideFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readRaw(kept[0]), damaged);

    EXPECT_TRUE(store.append(lineNumber(9)));
    EXPECT_EQ(readRaw(file()), records({9}));
}

// Each case has a bad line with another line after it, so the leniency for a torn last line cannot
// apply. In BinaryJunk the literal is split after \x7F because the E of "ELF" is a hex digit and
// would be read as part of the escape; the length 16 includes the literal's closing NUL.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(Damage{"InvalidUtf8InTheMiddle", "2026-12-13T21:15:03Z\t\xFF\xFE\t\t\t\t\n" +
                                                           encodeRecord(lineNumber(2)) + "\n"},
                      Damage{"BinaryJunk", std::string("\x7F"
                                                       "ELF\x02\x01\x01\0\0\0\n\0\0\x01\n",
                                                       16)},
                      Damage{"BrokenLineBeforeTheLast",
                             "2026-12-13T21:15:03Z\t1\t2\n" + encodeRecord(lineNumber(2)) + "\n"},
                      Damage{"UnknownEscape", "2026-12-13T21:15:03Z\t\\x\t\t\t\t\n" +
                                                  encodeRecord(lineNumber(2)) + "\n"},
                      Damage{"NotATimeStamp", "yesterday\t＋\t＋\t1\t\t1 ＋\n" +
                                                  encodeRecord(lineNumber(2)) + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapeStoreTest, UnreadableFileIsSetAside) {
    fs::create_directory(file());  // a directory where the file should be
    // Content inside the directory shows that it is moved as a whole, not emptied or deleted.
    writeRaw(file() / "inside", "kept");
    TapeStore store(dir_, options());
    EXPECT_TRUE(store.open().empty());
    ASSERT_EQ(setAsideFiles().size(), 1u);
    EXPECT_EQ(readRaw(setAsideFiles()[0] / "inside"), "kept");
    EXPECT_TRUE(store.append(lineNumber(1)));
    EXPECT_EQ(readRaw(file()), records({1}));
}

TEST_F(TapeStoreTest, SecondSetAsideOnTheSameSecondKeepsBothFiles) {
    const std::string junk = "junk\nmore junk\n";
    for (int i = 0; i < 2; ++i) {
        // The first round moved the file away, so it is written again. Both rounds run within
        // moments of each other, and the second must find a name of its own rather than overwrite
        // the first copy.
        writeRaw(file(), junk);
        TapeStore store(dir_, options());
        store.open();
    }
    EXPECT_EQ(setAsideFiles().size(), 2u);
}

TEST_F(TapeStoreTest, RotationMovesTheOlderLinesIntoOneDotOneFile) {
    TapeStore store(dir_, options(3));
    store.open();
    for (int n = 1; n <= 7; ++n) ASSERT_TRUE(store.append(lineNumber(n)));
    EXPECT_EQ(readRaw(file()), records({7}));
    EXPECT_EQ(readRaw(dir_ / "tape.txt.1"), records({4, 5, 6}));  // lines 1-3 replaced
    EXPECT_EQ(store.lineCount(), 1u);

    TapeStore again(dir_, options(3));
    EXPECT_EQ(again.open(3), (std::vector<TapeLine>{lineNumber(5), lineNumber(6), lineNumber(7)}));
    EXPECT_EQ(again.open(),
              (std::vector<TapeLine>{lineNumber(4), lineNumber(5), lineNumber(6), lineNumber(7)}));
    // A reopened store goes on counting from the file.
    for (int n = 8; n <= 10; ++n) ASSERT_TRUE(again.append(lineNumber(n)));
    // The file held 7, so 8 and 9 fill it and 10 rotates. Had the count restarted at zero, 7 to 10
    // would share one file.
    EXPECT_EQ(readRaw(file()), records({10}));
    EXPECT_EQ(readRaw(dir_ / "tape.txt.1"), records({7, 8, 9}));
}

TEST_F(TapeStoreTest, ABatchOfLinesRotatesWhereSingleLinesWould) {
    TapeStore store(dir_, options(3));
    store.open();
    ASSERT_TRUE(store.append(lineNumber(1)));
    std::vector<TapeLine> batch;
    for (int n = 2; n <= 8; ++n) batch.push_back(lineNumber(n));
    // The batch is split at the limit: 2 and 3 join 1, 4-6 fill the next file, and 7 and 8 remain.
    // Writing it in one piece would overrun the limit.
    ASSERT_TRUE(store.append(batch));
    EXPECT_EQ(readRaw(file()), records({7, 8}));
    EXPECT_EQ(readRaw(dir_ / "tape.txt.1"), records({4, 5, 6}));
    EXPECT_EQ(store.lineCount(), 2u);
    // An empty batch succeeds and leaves the file as it was.
    EXPECT_TRUE(store.append(std::vector<TapeLine>{}));
    EXPECT_EQ(readRaw(file()), records({7, 8}));
}

TEST_F(TapeStoreTest, DamagedRotatedFileIsSetAsideToo) {
    // Two bad lines, so the first is not the last line and counts as damage. The sound tape.txt
    // must still be read.
    writeRaw(dir_ / "tape.txt.1", "junk\nmore junk\n");
    writeRaw(file(), records({1}));
    TapeStore store(dir_, options());
    EXPECT_EQ(store.open(), (std::vector<TapeLine>{lineNumber(1)}));
    EXPECT_EQ(notices_.size(), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "tape.txt.1"));
}

TEST_F(TapeStoreTest, MissingDirectoryIsCreated) {
    // Two levels are missing, and append has to create both without a prior open.
    TapeStore store(dir_ / "a" / "b", options());
    EXPECT_TRUE(store.append(lineNumber(1)));
    EXPECT_EQ(readRaw(dir_ / "a" / "b" / "tape.txt"), records({1}));
}

TEST_F(TapeStoreTest, UnwritableDirectoryFailsWithOneNoticeNotACrash) {
    // A regular file stands where a parent directory is needed, so creation fails even for root,
    // whom permission bits would not stop.
    writeRaw(dir_ / "plain-file", "");
    TapeStore store(dir_ / "plain-file" / "tape", options());
    EXPECT_TRUE(store.open().empty());
    EXPECT_FALSE(store.append(lineNumber(1)));
    EXPECT_FALSE(store.append(lineNumber(2)));
    EXPECT_FALSE(store.lastError().empty());
    // Three calls failed, yet the user is told once; append's result and lastError carry the rest.
    EXPECT_EQ(notices_.size(), 1u);
}

}  // namespace
}  // namespace cenke::tape

namespace cenke::tape {
namespace {

TEST_F(TapeStoreTest, ClearKeepsTheClearedLinesBesideAFreshFile) {
    const TapeStoreOptions small = options(2);
    for (int round = 1; round <= 2; ++round) {
        TapeStore store(dir_, small);
        store.open();
        // With a limit of 2, the third line rotates the first two, so clear has both a current and
        // a rotated file to move. In round 1 these hold 13 and 11-12, in round 2 they hold 23 and
        // 21-22.
        for (int n = 1; n <= 3; ++n) ASSERT_TRUE(store.append(testing::lineNumber(round * 10 + n)));
        ASSERT_TRUE(store.clear());
        EXPECT_FALSE(fs::exists(store.filePath()));
        EXPECT_FALSE(fs::exists(store.rotatedPath()));
        // The newest clear replaces the lines an earlier one kept.
        EXPECT_EQ(readRaw(dir_ / "tape.txt.cleared"),
                  encodeRecord(testing::lineNumber(round * 10 + 3)) + "\n");
        EXPECT_EQ(readRaw(dir_ / "tape.txt.1.cleared"),
                  encodeRecord(testing::lineNumber(round * 10 + 1)) + "\n" +
                      encodeRecord(testing::lineNumber(round * 10 + 2)) + "\n");
        ASSERT_TRUE(store.append(testing::lineNumber(7)));  // a fresh file begins
        // The kept .cleared files must not be read back as part of the tape.
        EXPECT_EQ(store.open(), std::vector<TapeLine>{testing::lineNumber(7)});
        store.clear();
    }
    EXPECT_TRUE(notices_.empty());
}

TEST_F(TapeStoreTest, APathThatIsNoFileIsSetAsideWithTheRightReason) {
    // Opening this path would succeed and read as an empty file, so only a check of the file type
    // can reject it.
    fs::create_symlink("/dev/null", dir_ / "tape.txt");
    TapeStore store(dir_, options());
    EXPECT_TRUE(store.open().empty());
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_NE(notices_[0].find("not a regular file"), std::string::npos) << notices_[0];
}

TEST(TapeRecord, OldSixFieldRecordsStillReadAndAreMarkedLegacy) {
    TapeLine line{testing::kTestTime, "＋", "＋", "12", "", printLine("", "12", "＋")};
    line.calculation = 1765700000000001;
    line.start = "5/4 2 1";
    line.keys = "1 2 ＋";
    line.keyedNumber = 3;
    const std::string record = encodeRecord(line);
    ASSERT_TRUE(isRecord(record));
    EXPECT_EQ(decodeRecord(record), line);
    TapeLine recalled = line;
    // A recalled line is tried separately, with keyedNumber at 0, to show that this pairing
    // survives the round trip too.
    recalled.keyedNumber = 0;
    recalled.recalled = true;
    EXPECT_EQ(decodeRecord(encodeRecord(recalled)), recalled);

    // Cuts the record at the tab after the printed text, which leaves the six old fields. This
    // relies on the printed text appearing in the record unescaped.
    const std::string old = record.substr(0, record.find("\t", record.find(line.printed)));
    ASSERT_TRUE(isRecord(old)) << old;
    const TapeLine read = decodeRecord(old);
    EXPECT_TRUE(read.legacy);
    EXPECT_EQ(read.printed, line.printed);
    EXPECT_EQ(read.calculation, 0u);
    // The number of fields must match one of the two forms exactly: one more than the new form,
    // two more than the old, and five fields are all refused.
    for (const std::string& bad : {record + "\tx", old + "\t\t", old.substr(0, old.rfind('\t'))})
        EXPECT_FALSE(isRecord(bad)) << bad;
    std::string letters = record;
    // Turns the number into "x765700000000001"; a calculation field that is not all digits makes
    // the whole record invalid.
    letters.replace(letters.find("1765700000000001"), 1, "x");
    EXPECT_FALSE(isRecord(letters));
}

}  // namespace
}  // namespace cenke::tape
