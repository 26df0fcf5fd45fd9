#pragma once

#include <thread>

namespace cenke {

// Reads the system's font configuration on the second core while the toolkit connects to the
// display: the first text drawn would otherwise wait for it, and it is most of what drawing
// the first windows costs. Qt then finds the configuration loaded. Harmless when Qt never draws
// text: the configuration is only read earlier.
class FontWarmUp final {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration is read; later calls return at once.
    void finish();

  private:
    std::thread reader_;
};

}  // namespace cenke
