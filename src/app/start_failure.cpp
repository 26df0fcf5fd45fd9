#include "app/start_failure.h"

#include <unistd.h>

#include <csignal>

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace cenke {

namespace {

constexpr const char* kAttemptVariable = "CENKE_START_ATTEMPT";
constexpr int kStartAttempts = 3;
constexpr std::chrono::milliseconds kPauseBeforeRestart{200};

// The handler runs inside Qt's start-up: it can only reach what lives at namespace level.
bool started = false;
QtMessageHandler qtHandler = nullptr;
// A copy of the command line as given: QApplication removes its own options from argv.
std::vector<std::string> commandLine;

int currentAttempt() {
    const char* value = std::getenv(kAttemptVariable);
    const int attempt = value != nullptr ? std::atoi(value) : 1;
    return attempt >= 1 ? attempt : 1;
}

void restartProgram(int nextAttempt) {
    std::vector<char*> arguments;
    for (std::string& argument : commandLine) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    ::setenv(kAttemptVariable, std::to_string(nextAttempt).c_str(), 1);
    ::execv("/proc/self/exe", arguments.data());
    // Only reached when the program cannot be started again: the failure is then reported.
}

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qtHandler != nullptr) {
        qtHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg || started) {
        passOn(type, context, text);
        return;
    }
    const int attempt = currentAttempt();
    if (attempt < kStartAttempts) {
        std::fputs("cenke-calc: the desktop did not accept the connection; trying again\n", stderr);
        std::fflush(stderr);
        std::this_thread::sleep_for(kPauseBeforeRestart);
        restartProgram(attempt + 1);
    }
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "%s\ncenke-calc: cannot open a window on the desktop (DISPLAY=%s); for the "
                 "engine on a terminal use cenke-keys\n",
                 text.toLocal8Bit().constData(), display != nullptr ? display : "");
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

StartFailureGuard::StartFailureGuard(int argc, char** argv) {
    commandLine.assign(argv, argv + argc);
    started = false;
    qtHandler = qInstallMessageHandler(handleMessage);
    // A connection the X server drops while it is being set up would otherwise end the
    // program by SIGPIPE on the next write; ignored, the write fails and Qt reports it.
    std::signal(SIGPIPE, SIG_IGN);
}

StartFailureGuard::~StartFailureGuard() {
    applicationStarted();
}

void StartFailureGuard::applicationStarted() {
    if (started) return;
    started = true;
    qInstallMessageHandler(qtHandler);
    std::signal(SIGPIPE, SIG_DFL);
    // Programs the calculator opens (the help viewer) start with attempts of their own.
    ::unsetenv(kAttemptVariable);
}

}  // namespace cenke
