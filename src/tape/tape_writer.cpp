#include "tape_writer.h"

namespace cenke::tape {

TapeWriter::TapeWriter(std::unique_ptr<TapeStore> store, Failure failure)
    : store_(std::move(store)), failure_(std::move(failure)), thread_([this] { run(); }) {}

TapeWriter::~TapeWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void TapeWriter::append(TapeLine line) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(line));
        ++appended_;
        // A busy writer takes the line with its next batch: no wake-up call for it.
        wake = waiting_;
    }
    if (wake) work_.notify_one();
}

void TapeWriter::flush() {
    std::unique_lock lock(mutex_);
    const std::size_t target = appended_;
    done_.wait(lock, [&] { return finished_ >= target; });
}

void TapeWriter::run() {
    std::vector<TapeLine> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            waiting_ = true;
            work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            waiting_ = false;
            if (queue_.empty()) return;  // stopping, and every line is written
            batch.swap(queue_);
        }
        bool ok = true;
        for (const TapeLine& line : batch) ok = store_->append(line) && ok;
        ok = store_->sync() && ok;
        if (!ok && failure_) failure_(store_->lastError());
        {
            const std::lock_guard lock(mutex_);
            finished_ += batch.size();
        }
        done_.notify_all();
        batch.clear();
    }
}

}  // namespace cenke::tape
