#pragma once

// Appends tape lines to a TapeStore on a thread of its own, so that a key never waits for the
// disk, nor for a lock: the lines pass to the thread through a lock-free list. The thread
// writes the lines it takes at once (microseconds after the key that printed them), so a kill
// or a crash loses only lines not yet taken, and flushes them to the disk right after, at most
// once every kSyncInterval: a power cut loses only the lines of the last interval. At human
// typing speed that is the one line just printed; a fast stream of lines (a script, a burst
// of pasted keys) costs the disk a flush per interval instead of one per line.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tape/tape_line.h"
#include "tape/tape_store.h"

namespace cenke::tape {

class TapeWriter {
  public:
    // Called on the writer's thread with the store's error when lines could not be written or
    // flushed; the writer goes on with the next lines.
    using Failure = std::function<void(const std::string&)>;

    static constexpr std::chrono::milliseconds kSyncInterval{20};

    // `store` is opened by the caller (whose thread reads the lines it restores); it should
    // not flush each line itself (TapeStoreOptions::syncEachLine off): the writer flushes.
    explicit TapeWriter(std::unique_ptr<TapeStore> store, Failure failure = {});
    // Writes and flushes every line appended, then stops the thread.
    ~TapeWriter();
    TapeWriter(const TapeWriter&) = delete;
    TapeWriter& operator=(const TapeWriter&) = delete;

    // From one thread at a time (the one that prints the tape).
    void append(TapeLine line);
    // Waits until every line appended so far has been written and flushed.
    void flush();

  private:
    struct Node {
        TapeLine line;
        Node* next = nullptr;
        bool stop = false;
    };
    void push(Node* node);
    void run();
    std::size_t writeTaken(bool& stopping);  // writes the lines in the list; how many

    std::unique_ptr<TapeStore> store_;
    Failure failure_;
    std::atomic<Node*> newest_{nullptr};  // the lines not yet taken, newest first
    std::size_t appended_ = 0;            // by the appending thread only
    std::atomic<std::size_t> finished_{0};
    bool failed_ = false;  // by the writer's thread only
    std::thread thread_;   // last: starts once everything it uses exists
};

}  // namespace cenke::tape
