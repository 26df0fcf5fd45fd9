#include "tape/tape_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "tape/tape_record.h"

namespace cenke::tape {

namespace fs = std::filesystem;

namespace {

// 0: the path is there but is no regular file (nor a folder).
std::string errnoText(int error) {
    return error == 0 ? "not a regular file" : std::strerror(error);
}

enum class ReadStatus { Read, Missing, Failed };

// Text read from a file; `owner` keeps the bytes that `text` shows alive.
struct FileText {
    std::shared_ptr<char[]> owner;
    std::string_view text;
    std::size_t base = 0;  // where `text` begins in the file
};

bool readAt(int fd, char* into, std::size_t length, std::size_t offset, int& error) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(fd, into + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;  // EIO: the file shrank while it was read
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Where the text to read begins: the whole file for kAllLines, otherwise enough of its end
// to hold its newest `newest` lines, the line feed before them and a last line that may be
// bad. Counted back from the end in blocks.
bool findStart(int fd, std::size_t size, std::size_t newest, std::size_t& start, int& error) {
    start = 0;
    if (newest == TapeStore::kAllLines) return true;
    constexpr std::size_t kBlock = 64 * 1024;
    const std::size_t feedsWanted = newest + 2;
    std::string block(kBlock, '\0');
    std::size_t pos = size;
    std::size_t feeds = 0;
    while (pos > 0 && feeds < feedsWanted) {
        const std::size_t length = std::min(kBlock, pos);
        pos -= length;
        if (!readAt(fd, block.data(), length, pos, error)) return false;
        for (std::size_t i = length; i-- > 0;) {
            if (block[i] == '\n' && ++feeds == feedsWanted) {
                start = pos + i + 1;  // just after the line feed before the newest lines
                return true;
            }
        }
    }
    return true;
}

ReadStatus readFileEnd(const fs::path& path, std::size_t newest, FileText& out, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        // errno says nothing here: fstat succeeded on a folder, a pipe or a device.
        error = S_ISDIR(info.st_mode) ? EISDIR : 0;
        ::close(fd);
        return ReadStatus::Failed;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    std::size_t start = 0;
    bool read = findStart(fd, size, newest, start, error);
    if (read) {
        // Not value-initialised: a long tape is read straight into it.
        out.owner = std::shared_ptr<char[]>(new char[size - start + 1]);
        read = readAt(fd, out.owner.get(), size - start, start, error);
        out.text = std::string_view(out.owner.get(), size - start);
        out.base = start;
    }
    ::close(fd);
    return read ? ReadStatus::Read : ReadStatus::Failed;
}

void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string compactTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return std::string(text, n);
}

}  // namespace

// A file (or its end) read and checked: its text, where each record starts, and how much
// of it is good.
struct TapeStore::Scan {
    std::shared_ptr<char[]> owner;
    std::string_view content;
    std::size_t base = 0;             // where `content` begins in the file
    std::vector<std::size_t> starts;  // one per record; the record ends before its line feed
    std::size_t goodEnd = 0;          // in `content`

    bool whole() const { return base == 0; }
    std::size_t count() const { return starts.size(); }
    std::string_view record(std::size_t i) const {
        const std::size_t end = (i + 1 < starts.size() ? starts[i + 1] : goodEnd) - 1;
        return content.substr(starts[i], end - starts[i]);
    }
};

TapeStore::TapeStore(fs::path directory, TapeStoreOptions options)
    : directory_(std::move(directory)), options_(std::move(options)) {
    if (options_.maxLines == 0) options_.maxLines = 1;
}

TapeStore::~TapeStore() {
    closeFile();
}

fs::path TapeStore::rotatedPath() const {
    return directory_ / (options_.fileName + ".1");
}

void TapeStore::closeFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TapeStore::fail(const std::string& error) {
    const bool firstFailure = lastError_.empty();
    lastError_ = error;
    if (!firstFailure) return;  // one notice per run of failures, not one per key
    const std::string text = "tape: " + error;
    if (options_.notice) {
        options_.notice(text);
    } else {
        std::cerr << text << std::endl;
    }
}

void TapeStore::setAside(const fs::path& path, const std::string& reason) {
    const std::string base = path.string() + ".corrupt-" + compactTimeStamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) {
        target = base + "-" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    const std::string text = ec ? "tape: " + path.string() + " is unreadable (" + reason +
                                      ") and could not be set aside (" + ec.message() +
                                      "); the tape is not saved"
                                : "tape: " + path.string() + " is unreadable (" + reason +
                                      "); kept as " + target.string() + ", a new tape begins";
    if (ec) blocked_ = true;
    if (options_.notice) {
        options_.notice(text);
    } else {
        std::cerr << text << std::endl;
    }
    syncDirectory(directory_);
}

TapeStore::Scan TapeStore::readChecked(const fs::path& path, std::size_t newest, bool cutTornTail) {
    Scan scan;
    int error = 0;
    FileText file;
    const ReadStatus status = readFileEnd(path, newest, file, error);
    if (status == ReadStatus::Missing) return scan;
    if (status == ReadStatus::Failed) {
        setAside(path, errnoText(error));
        return {};
    }
    scan.owner = std::move(file.owner);
    scan.content = file.text;
    scan.base = file.base;
    const std::string_view text = scan.content;
    scan.starts.reserve(std::min(newest, text.size() / 64 + 1));
    std::size_t start = 0;
    bool bad = false;
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) break;  // cut off: dropped below
        if (!isRecord(text.substr(start, feed - start))) {
            bad = true;
            break;
        }
        scan.starts.push_back(start);
        start = feed + 1;
    }
    scan.goodEnd = start;
    if (bad && text.find('\n', start) + 1 < text.size()) {  // not the last line: damaged
        setAside(path,
                 "the line at byte " + std::to_string(scan.base + start) + " is not a tape record");
        return {};
    }
    if (scan.goodEnd < text.size() && cutTornTail) {
        std::error_code ec;
        fs::resize_file(path, scan.base + scan.goodEnd, ec);
        if (ec) {
            setAside(path, "its cut-off last line could not be removed: " + ec.message());
            return {};
        }
    }
    return scan;
}

bool TapeStore::checkWholeFile() {
    if (checked_) return true;
    checked_ = true;
    const Scan all = readChecked(filePath(), kAllLines, true);
    lineCount_ = all.count();
    size_ = all.goodEnd;
    return openForAppend();  // the file may have been set aside and begun afresh
}

std::size_t TapeStore::lineCount() {
    if (!opened_) open(0);
    checkWholeFile();
    return lineCount_;
}

bool TapeStore::openForAppend() {
    closeFile();
    if (blocked_) return false;
    fd_ = ::open(filePath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        fail("cannot open " + filePath().string() + ": " + errnoText(errno));
        return false;
    }
    return true;
}

std::vector<TapeLine> TapeStore::open(std::size_t newest) {
    closeFile();
    opened_ = true;
    blocked_ = false;
    checked_ = false;
    lineCount_ = 0;
    size_ = 0;
    std::error_code ec;
    fs::create_directories(directory_, ec);
    if (ec) {
        fail("cannot create " + directory_.string() + ": " + ec.message());
        checked_ = true;  // there is no file to check
        return {};
    }

    const Scan current = readChecked(filePath(), newest, true);
    checked_ = current.whole();
    lineCount_ = current.count();
    size_ = current.base + current.goodEnd;
    openForAppend();

    std::vector<TapeLine> lines;
    const std::size_t fromCurrent = std::min(newest, current.count());
    const std::size_t wanted = newest - fromCurrent;
    if (wanted > 0 && current.whole() && fs::exists(rotatedPath(), ec)) {
        const Scan older = readChecked(rotatedPath(), wanted, false);
        const std::size_t fromOlder = std::min(wanted, older.count());
        lines.reserve(fromOlder + fromCurrent);
        for (std::size_t i = older.count() - fromOlder; i < older.count(); ++i) {
            lines.push_back(decodeRecord(older.record(i)));
        }
    }
    lines.reserve(lines.size() + fromCurrent);
    for (std::size_t i = current.count() - fromCurrent; i < current.count(); ++i) {
        lines.push_back(decodeRecord(current.record(i)));
    }
    return lines;
}

bool TapeStore::rotate() {
    // The full file keeps its newest lines as "<name>.1": they reach the disk before it moves.
    if (!options_.syncEachLine && !sync()) return false;
    closeFile();
    if (::rename(filePath().c_str(), rotatedPath().c_str()) != 0) {
        fail("cannot move " + filePath().string() + " to " + rotatedPath().string() + ": " +
             errnoText(errno));
        return false;
    }
    syncDirectory(directory_);
    lineCount_ = 0;
    size_ = 0;
    return openForAppend();
}

bool TapeStore::append(const TapeLine& line) {
    return appendRecords(&line, 1);
}

bool TapeStore::append(const std::vector<TapeLine>& lines) {
    return lines.empty() || appendRecords(lines.data(), lines.size());
}

bool TapeStore::appendRecords(const TapeLine* lines, std::size_t count) {
    if (!opened_) open(0);
    if (blocked_) {
        fail("the tape file could not be set aside; lines are not saved");
        return false;
    }
    if (!checkWholeFile()) return false;
    if (fd_ < 0 && !openForAppend()) return false;

    std::size_t done = 0;
    std::string text;
    while (done < count) {
        if (lineCount_ >= options_.maxLines && !rotate()) return false;
        // As many lines as the file has room for, in one write.
        const std::size_t now = std::min(count - done, options_.maxLines - lineCount_);
        text.clear();
        for (std::size_t i = done; i < done + now; ++i) {
            text += encodeRecord(lines[i]);
            text += '\n';
        }
        ssize_t n;
        do {
            n = ::write(fd_, text.data(), text.size());
        } while (n < 0 && errno == EINTR);
        if (n != static_cast<ssize_t>(text.size())) {
            const int error = n < 0 ? errno : ENOSPC;
            // A part of a line would join the next one: cut it off again. Should that fail
            // too, the next append checks the file again, which cuts off the part as a torn
            // last line.
            const bool cutBack = n > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) == 0;
            if (!cutBack && n > 0) checked_ = false;
            fail("cannot write " + filePath().string() + ": " + errnoText(error));
            return false;
        }
        lineCount_ += now;
        size_ += text.size();
        done += now;
    }
    if (options_.syncEachLine && ::fdatasync(fd_) != 0) {
        fail("cannot flush " + filePath().string() + ": " + errnoText(errno));
        return false;
    }
    lastError_.clear();
    return true;
}

bool TapeStore::clear() {
    closeFile();
    opened_ = false;
    bool cleared = true;
    for (const fs::path& path : {filePath(), rotatedPath()}) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) continue;
        fs::path kept = path;
        kept += ".cleared";
        fs::remove(kept, ec);
        fs::rename(path, kept, ec);
        if (ec && !fs::remove(path, ec)) {
            fail("cannot clear " + path.string() + ": " + ec.message());
            cleared = false;
        }
    }
    syncDirectory(directory_);
    return cleared;
}

bool TapeStore::sync() {
    if (fd_ < 0) return true;
    if (::fdatasync(fd_) != 0) {
        fail("cannot flush " + filePath().string() + ": " + errnoText(errno));
        return false;
    }
    return true;
}

}  // namespace cenke::tape
