#pragma once

// Appends tape lines to a TapeStore on a thread of its own, so that a key never waits for the
// disk. The thread writes each line as soon as it takes it (microseconds after the key that
// printed it) and flushes every batch it took to the disk before taking the next: a kill
// loses only lines not yet taken, a power cut only the batch being flushed. At human typing
// speed a batch is the one line just printed.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tape_line.h"
#include "tape_store.h"

namespace cenke::tape {

class TapeWriter {
  public:
    // Called on the writer's thread with the store's error when a line could not be written
    // or flushed; the writer goes on with the next line.
    using Failure = std::function<void(const std::string&)>;

    // `store` is opened by the caller (whose thread reads the lines it restores); it should
    // not flush each line itself (TapeStoreOptions::syncEachLine off): the writer flushes.
    explicit TapeWriter(std::unique_ptr<TapeStore> store, Failure failure = {});
    // Writes and flushes every line queued, then stops the thread.
    ~TapeWriter();
    TapeWriter(const TapeWriter&) = delete;
    TapeWriter& operator=(const TapeWriter&) = delete;

    void append(TapeLine line);
    // Waits until every line appended so far has been written and flushed.
    void flush();

  private:
    void run();

    std::unique_ptr<TapeStore> store_;
    Failure failure_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::vector<TapeLine> queue_;
    std::size_t appended_ = 0;
    std::size_t finished_ = 0;
    bool stopping_ = false;
    bool waiting_ = false;  // the thread waits for work and needs waking
    std::thread thread_;    // last: starts once everything it uses exists
};

}  // namespace cenke::tape
