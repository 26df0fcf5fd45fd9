#pragma once

// The tape on disk, so that nothing printed is lost.
//
// Every line is appended to "<directory>/tape.txt" as it is printed: one write(2) of the
// whole record on a file opened with O_APPEND, then fdatasync, so a crash, a kill or a power
// cut loses at most the line being written. The file format is tape_record.h's.
//
// At open, a last line that was cut off (no line feed) or does not read as a record is
// dropped and cut from the file, never shown. A file that cannot be read, or holds anything
// else that is not a record (invalid UTF-8, binary junk, a broken line before the last), is
// renamed to "tape.txt.corrupt-<time>" with a one-line notice on standard error, never
// deleted, and a fresh tape begins.
//
// The file holds at most `maxLines` lines: the line that would exceed it first moves the
// whole file to "tape.txt.1" (replacing an older one) and starts a new file. So the newest
// `maxLines` lines are always on disk, in the two files together; `open` reads into the
// rotated file when the current one holds fewer lines than asked for.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tape/tape_line.h"

namespace cenke::tape {

struct TapeStoreOptions {
    std::string fileName = "tape.txt";
    std::size_t maxLines = 100000;
    // fdatasync after every line; tests and benchmarks on a throw-away directory may turn it off.
    bool syncEachLine = true;
    // Receives the one-line notices; writes them to standard error when empty.
    std::function<void(const std::string&)> notice;
};

class TapeStore {
  public:
    static constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

    // `directory` is created when missing (the desktop passes the user's data directory).
    explicit TapeStore(std::filesystem::path directory, TapeStoreOptions options = {});
    ~TapeStore();
    TapeStore(const TapeStore&) = delete;
    TapeStore& operator=(const TapeStore&) = delete;

    // Opens the file for appending and returns its newest `newest` lines, oldest first, after
    // checking them and the last line as described above. Only the end of the file is read,
    // so that the start stays quick however long the tape; the rest of the file is checked at
    // the first append (or lineCount()). With kAllLines the whole file is read and checked.
    std::vector<TapeLine> open(std::size_t newest = kAllLines);

    // Appends one line (opening the store first if needed). False when the line could not be
    // written; lastError() then tells why and a notice has been given.
    bool append(const TapeLine& line);
    // Appends lines in one write each (one more where the file rotates in between), then
    // flushes them once when syncEachLine is set. False as above; lines before the failure
    // are kept.
    bool append(const std::vector<TapeLine>& lines);

    // Flushes the lines appended so far to the disk (for a store without syncEachLine, which
    // flushes a batch of lines at once). False, with lastError(), when that failed.
    bool sync();

    // The user cleared the tape: a fresh file begins, and the cleared lines stay beside it as
    // "<name>.cleared" and "<name>.1.cleared" (replacing those of an earlier clear) until the
    // next clear, so that a clear made by mistake can still be undone by hand. A file that
    // cannot be moved is removed. False, with lastError(), when one could be neither.
    bool clear();

    // Lines in the current file (not the rotated one); checks the whole file first.
    std::size_t lineCount();
    std::filesystem::path filePath() const { return directory_ / options_.fileName; }
    std::filesystem::path rotatedPath() const;
    const std::string& lastError() const { return lastError_; }

  private:
    struct Scan;

    Scan readChecked(const std::filesystem::path& path, std::size_t newest, bool cutTornTail);
    bool checkWholeFile();
    void setAside(const std::filesystem::path& path, const std::string& reason);
    bool rotate();
    bool openForAppend();
    bool appendRecords(const TapeLine* lines, std::size_t count);
    void fail(const std::string& error);
    void closeFile();

    std::filesystem::path directory_;
    TapeStoreOptions options_;
    int fd_ = -1;
    bool opened_ = false;
    bool checked_ = false;  // every line of the current file has been checked
    bool blocked_ = false;  // a damaged file could not be set aside: never append to it
    std::size_t lineCount_ = 0;
    unsigned long long size_ = 0;
    std::string lastError_;
};

}  // namespace cenke::tape
