#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cenke {

// Prepares the fonts on the second core while the main thread starts the toolkit and builds the
// windows: first the system's font configuration, which needs nothing of Qt, then, once the
// application object exists, Qt's list of installed fonts. The first text drawn would otherwise
// wait for both, and they are most of what drawing the first windows costs.
class FontWarmUp final {
  public:
    FontWarmUp();
    // Joins the thread; call finish() before the application object ends.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object exists: the thread may go on to Qt's font list.
    void applicationReady();
    // Waits for the thread; later calls return at once.
    void finish();

  private:
    void prepare();

    std::mutex mutex_;
    std::condition_variable stateChanged_;
    enum class Next { Wait, ListFonts, Stop } next_ = Next::Wait;
    std::thread worker_;
};

}  // namespace cenke
