// Starts a program on the current X display and reports how long it takes until it has mapped
// a given number of top-level windows, and its resident memory at that moment.
//   startup_probe WINDOWS RUNS PROGRAM
// Prints one line: median milliseconds and median resident kilobytes over the runs.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Ends the program as a desktop session would, so that the next run starts as after a normal
// exit (a killed calculator leaves a lock behind that the next one has to take over). The
// windows map before the program's own signal handling is set up: it is given time for that.
void endProgram(pid_t child) {
    usleep(300000);
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe WINDOWS RUNS PROGRAM\n");
        return 2;
    }
    const int windows = std::atoi(argv[1]);
    const int runs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    std::vector<double> millis;
    std::vector<long> kilobytes;
    for (int run = 0; run < runs; ++run) {
        XSync(display, True);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execl(argv[3], argv[3], static_cast<char*>(nullptr));
            _exit(127);
        }
        int mapped = 0;
        while (mapped < windows) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) ++mapped;
        }
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        kilobytes.push_back(residentKilobytes(child));
        endProgram(child);
    }
    std::printf("%.1f %ld\n", median(millis), median(kilobytes));
    return 0;
}
