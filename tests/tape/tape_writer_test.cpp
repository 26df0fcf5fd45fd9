/*
 * Checks that lines handed to a TapeWriter reach the tape file complete and in order. The writer
 * takes ownership of an opened store and queues lines, so a test has to call flush or end the
 * writer before it looks at the file. The tests then read tape.txt directly, and cover rotation
 * and a store that fails as well.
 */
#include "tape/tape_writer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tape/tape_record.h"
#include "tape_test_support.h"

namespace cenke::tape {
namespace {

namespace fs = std::filesystem;

using testing::lineNumber;

class TapeWriterTest : public testing::TapeFolderTest {
  protected:
    // Opens with 0 so that no earlier lines are returned. Once the store is moved into a writer, a
    // test can judge it only by its files.
    std::unique_ptr<TapeStore> openedStore(std::size_t maxLines = 100000) {
        TapeStoreOptions options;
        options.syncEachLine = false;
        options.maxLines = maxLines;
        options.notice = [](const std::string&) {};
        auto store = std::make_unique<TapeStore>(dir_, options);
        store->open(0);
        return store;
    }
    // Reads just the current file, so rotated lines do not appear. getline also accepts a last
    // record without its line feed, so a missing one would go unnoticed here.
    std::vector<std::string> fileValues() const {
        std::ifstream in(dir_ / "tape.txt", std::ios::binary);
        std::vector<std::string> values;
        for (std::string record; std::getline(in, record);) {
            EXPECT_TRUE(isRecord(record)) << record;
            values.push_back(decodeRecord(record).value);
        }
        return values;
    }
    // The upper end is excluded: numbers(200, 250) gives the 50 values "200" to "249".
    static std::vector<std::string> numbers(int from, int to) {
        std::vector<std::string> values;
        for (int n = from; n < to; ++n) values.push_back(std::to_string(n));
        return values;
    }
};

TEST_F(TapeWriterTest, FlushReturnsOnceEveryLineIsInTheFileInOrder) {
    TapeWriter writer(openedStore());
    for (int n = 0; n < 500; ++n) writer.append(lineNumber(n));
    writer.flush();
    EXPECT_EQ(fileValues(), numbers(0, 500));
    // Appending after a flush shows that flush only waits and does not end the writer.
    writer.append(lineNumber(500));
    writer.flush();
    EXPECT_EQ(fileValues().size(), 501u);
}

TEST_F(TapeWriterTest, EndingWritesEveryLineStillQueued) {
    {
        TapeWriter writer(openedStore());
        // There is no flush here: the destructor at the closing brace must write out the queue
        // before it returns.
        for (int n = 0; n < 2000; ++n) writer.append(lineNumber(n));
    }
    EXPECT_EQ(fileValues(), numbers(0, 2000));
}

TEST_F(TapeWriterTest, LinesFromSeveralKeysInARowRotateAsTheStoreDoes) {
    {
        TapeWriter writer(openedStore(100));
        for (int n = 0; n < 250; ++n) writer.append(lineNumber(n));
    }
    EXPECT_EQ(fileValues(), numbers(200, 250));
    TapeStore reader(dir_);
    const std::vector<TapeLine> newest = reader.open(150);
    ASSERT_EQ(newest.size(), 150u);
    EXPECT_EQ(newest.front().value, "100");
}

TEST_F(TapeWriterTest, AFailedLineIsReportedAndTheWriterGoesOn) {
    // The full file cannot move aside: a non-empty directory holds the rotated file's name.
    fs::create_directories(dir_ / "tape.txt.1" / "occupied");
    // Declared before the writer, so both outlive it and its callback, which may still run while
    // the writer ends.
    std::vector<std::string> failures;
    std::mutex failuresMutex;
    {
        TapeWriter writer(openedStore(2), [&](const std::string& error) {
            const std::lock_guard lock(failuresMutex);
            failures.push_back(error);
        });
        for (int n = 0; n < 4; ++n) {
            writer.append(lineNumber(n));
            writer.flush();
        }
    }
    EXPECT_EQ(fileValues(), numbers(0, 2));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("cannot move"), std::string::npos) << failures[0];
}

}  // namespace
}  // namespace cenke::tape
