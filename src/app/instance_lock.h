#pragma once

#include <QString>

namespace cenke {

// The one-copy-per-user lock: a file in the user's runtime folder, locked with flock(2) for as
// long as the program runs. The system drops the lock when the process ends, however it ends, so
// a copy that was killed never keeps the next one out, and taking the lock writes nothing that
// has to reach the disk first.
class InstanceLock {
  public:
    enum class State {
        Taken,          // this copy holds it
        HeldElsewhere,  // another copy (or another open of the file) holds it
        Unavailable,    // no lock file can be made or locked here
    };

    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace cenke
