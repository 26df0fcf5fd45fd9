// Starts a program on the current X display and reports, for its first top-level windows, when
// the X server mapped each one and when the program first drew into it (its first damage), and
// the program's resident memory once it has settled.
//   startup_probe WINDOWS RUNS PROGRAM
// Prints one line per run, times in milliseconds from the fork:
//   LAST_MAP LAST_PAINT RESIDENT_KB MAP_1 PAINT_1 ... MAP_n PAINT_n
// with the windows in the order in which they were mapped.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Ends the program as a desktop session would, so that the next run starts as after a normal
// exit (a killed calculator leaves a lock behind that the next one has to take over).
void endProgram(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// A window may be gone before the probe asks for its damage: that is no failure.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

struct WindowTimes {
    double map = -1;
    double paint = -1;
};

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe WINDOWS RUNS PROGRAM\n");
        return 2;
    }
    const std::size_t windows = static_cast<std::size_t>(std::atoi(argv[1]));
    const int runs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    for (int run = 0; run < runs; ++run) {
        XSync(display, True);
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execl(argv[3], argv[3], static_cast<char*>(nullptr));
            _exit(127);
        }
        // Damage is asked for as soon as a window exists, long before it can be drawn into.
        std::map<Window, WindowTimes> times;
        std::map<Window, Damage> damages;
        std::vector<Window> mapOrder;
        const auto finished = [&] {
            if (mapOrder.size() < windows) return false;
            for (std::size_t i = 0; i < windows; ++i) {
                if (times[mapOrder[i]].paint < 0) return false;
            }
            return true;
        };
        bool timedOut = false;
        while (!finished()) {
            if (XPending(display) == 0) {
                if (since(start) > 20000) {
                    timedOut = true;
                    break;
                }
                usleep(200);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                damages[event.xcreatewindow.window] =
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display);
            } else if (event.type == MapNotify && event.xmap.event == root) {
                WindowTimes& t = times[event.xmap.window];
                if (t.map < 0) {
                    t.map = since(start);
                    mapOrder.push_back(event.xmap.window);
                }
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                WindowTimes& t = times[damage->drawable];
                if (t.paint < 0) t.paint = since(start);
            }
        }
        if (timedOut) {
            std::fprintf(stderr, "startup_probe: %s did not paint %zu windows\n", argv[3], windows);
            endProgram(child);
            return 1;
        }
        double lastMap = 0;
        double lastPaint = 0;
        for (std::size_t i = 0; i < windows; ++i) {
            lastMap = std::max(lastMap, times[mapOrder[i]].map);
            lastPaint = std::max(lastPaint, times[mapOrder[i]].paint);
        }
        // What was put off until the windows were painted has run by now.
        usleep(1000000);
        std::printf("%.1f %.1f %ld", lastMap, lastPaint, residentKilobytes(child));
        for (std::size_t i = 0; i < windows; ++i)
            std::printf(" %.1f %.1f", times[mapOrder[i]].map, times[mapOrder[i]].paint);
        std::printf("\n");
        std::fflush(stdout);
        for (const auto& [window, damage] : damages) XDamageDestroy(display, damage);
        XSync(display, True);
        endProgram(child);
    }
    return 0;
}
