#include "tape/tape_writer.h"

#include <chrono>
#include <vector>

namespace cenke::tape {

TapeWriter::TapeWriter(std::unique_ptr<TapeStore> store, Failure failure)
    : store_(std::move(store)), failure_(std::move(failure)), thread_([this] { run(); }) {}

TapeWriter::~TapeWriter() {
    push(new Node{{}, nullptr, true});
    thread_.join();
}

void TapeWriter::append(TapeLine line) {
    ++appended_;
    push(new Node{std::move(line)});
}

void TapeWriter::push(Node* node) {
    node->next = newest_.load(std::memory_order_relaxed);
    while (!newest_.compare_exchange_weak(node->next, node, std::memory_order_release,
                                          std::memory_order_relaxed)) {
    }
    // Only an empty list can have the thread waiting on it.
    if (node->next == nullptr) newest_.notify_one();
}

void TapeWriter::flush() {
    const std::size_t target = appended_;
    for (std::size_t done = finished_.load(); done < target; done = finished_.load())
        finished_.wait(done);
}

std::size_t TapeWriter::writeTaken(bool& stopping) {
    Node* taken = newest_.exchange(nullptr, std::memory_order_acquire);
    // The list holds the newest first: turn it round into print order.
    Node* oldest = nullptr;
    while (taken != nullptr) {
        Node* next = taken->next;
        taken->next = oldest;
        oldest = taken;
        taken = next;
    }
    std::vector<TapeLine> batch;
    for (Node* node = oldest; node != nullptr;) {
        if (node->stop) {
            stopping = true;
        } else {
            batch.push_back(std::move(node->line));
        }
        Node* next = node->next;
        delete node;
        node = next;
    }
    if (batch.empty()) return 0;
    // One write for the batch; should it fail, each line is tried alone, so that the lines
    // after a bad one are still kept.
    if (!store_->append(batch)) {
        for (const TapeLine& line : batch) store_->append(line);
        failed_ = true;
    }
    return batch.size();
}

void TapeWriter::run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastSync;
    for (bool stopping = false; !stopping;) {
        newest_.wait(nullptr, std::memory_order_acquire);
        std::size_t written = writeTaken(stopping);
        // A line typed by hand is flushed at once; a stream of lines (a script, a paste) is
        // flushed at most every kSyncInterval, each line still written as it comes.
        if (!stopping && Clock::now() - lastSync < kSyncInterval) {
            std::this_thread::sleep_until(lastSync + kSyncInterval);
            written += writeTaken(stopping);
        }
        if (written == 0) continue;
        const bool synced = store_->sync();
        lastSync = Clock::now();
        if ((failed_ || !synced) && failure_) failure_(store_->lastError());
        failed_ = false;
        finished_.fetch_add(written);
        finished_.notify_all();
    }
}

}  // namespace cenke::tape
