#pragma once

// Appends tape lines to a TapeStore on a thread of its own, so that a key never waits for the
// disk, nor for a lock: the lines pass to the thread through a lock-free list. The thread
// writes the lines it takes at once (microseconds after the key that printed them) and flushes
// every batch to the disk before taking the next: a kill loses only lines not yet taken, a
// power cut only the batch being flushed. At human typing speed a batch is the one line just
// printed.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tape_line.h"
#include "tape_store.h"

namespace cenke::tape {

class TapeWriter {
  public:
    // Called on the writer's thread with the store's error when lines could not be written or
    // flushed; the writer goes on with the next lines.
    using Failure = std::function<void(const std::string&)>;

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

    std::unique_ptr<TapeStore> store_;
    Failure failure_;
    std::atomic<Node*> newest_{nullptr};  // the lines not yet taken, newest first
    std::size_t appended_ = 0;            // by the appending thread only
    std::atomic<std::size_t> finished_{0};
    std::thread thread_;  // last: starts once everything it uses exists
};

}  // namespace cenke::tape
