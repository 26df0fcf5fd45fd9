#pragma once

namespace cenke {

// Qt ends the program with a fatal message and an abort when the display named in DISPLAY
// cannot be reached while the application starts. Until `applicationStarted()`, a fatal
// message is taken as such a failure: an X server can drop a connection it has just accepted
// (it does so now and then while other clients come and go), so the program starts afresh,
// under the same process id, a few times; then it says what is wrong and ends with status 1
// instead of dumping core. Fatal messages after the start keep Qt's own behaviour.
class StartFailureGuard {
  public:
    StartFailureGuard(int argc, char** argv);
    ~StartFailureGuard();
    StartFailureGuard(const StartFailureGuard&) = delete;
    StartFailureGuard& operator=(const StartFailureGuard&) = delete;

    void applicationStarted();
};

}  // namespace cenke
