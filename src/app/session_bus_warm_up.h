#pragma once

#include <thread>

namespace cenke {

// Connects to the desktop's session bus on a thread of its own, made before the application
// object, while the toolkit starts up. The toolkit's screen-reader bridge connects to the bus on
// the main thread as soon as the first window shows a control, before that window can be
// mapped; with the connection already made the windows wait for a question or two on the bus
// instead of the whole connection. The thread ends once the connection is made or refused; the
// destructor waits for it.
class SessionBusWarmUp {
  public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

  private:
    std::thread thread_;
};

}  // namespace cenke
