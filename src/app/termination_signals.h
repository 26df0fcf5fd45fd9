#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace cenke {

// Turns SIGTERM, SIGINT and SIGHUP (what a desktop session sends as it ends, and Ctrl+C in
// a terminal) into a call on the event loop: a signal handler may do almost nothing, so it
// only writes a byte to a pipe that the loop watches.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

  private:
    void drain();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace cenke
