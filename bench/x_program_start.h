#pragma once

// Starting a program under the X display and waiting until its first top-level windows are
// mapped and drawn into, for the probes that time the program from the outside.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace cenke::bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window may be gone before a probe asks about it: that is no failure.
inline int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// Opens the display with the DAMAGE extension and watches the root's children come and go.
// Returns null (after a line on standard error) when either is missing.
inline Display* openDisplayWithDamage(int& damageEvent) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return nullptr;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return nullptr;
    }
    XSetErrorHandler(ignoreXErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    return display;
}

struct WindowTimes {
    double map = -1;    // ms from the fork until the X server mapped the window
    double paint = -1;  // ms until the program first drew into it
};

struct StartedProgram {
    pid_t pid = -1;
    std::vector<Window> windows;  // the first top-level windows, in the order they were mapped
    std::vector<WindowTimes> times;
};

// Forks `program` and waits until `count` of its top-level windows have been mapped and drawn
// into. Returns a pid of -1 when that took longer than `timeoutMs` (the program is ended).
inline StartedProgram startProgram(Display* display, int damageEvent, const char* program,
                                   std::size_t count, double timeoutMs = 20000) {
    const Window root = DefaultRootWindow(display);
    XSync(display, True);
    StartedProgram started;
    const Clock::time_point start = Clock::now();
    started.pid = fork();
    if (started.pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Damage is asked for as soon as a window exists, long before it can be drawn into.
    std::map<Window, WindowTimes> times;
    std::map<Window, Damage> damages;
    const auto finished = [&] {
        if (started.windows.size() < count) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (times[started.windows[i]].paint < 0) return false;
        }
        return true;
    };
    while (!finished()) {
        if (XPending(display) == 0) {
            if (millisecondsSince(start) > timeoutMs) {
                kill(started.pid, SIGKILL);
                waitpid(started.pid, nullptr, 0);
                started.pid = -1;
                return started;
            }
            // Woken the moment the server writes, not at the next tick of a sleep.
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 10);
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
                t.map = millisecondsSince(start);
                started.windows.push_back(event.xmap.window);
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            WindowTimes& t = times[reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable];
            if (t.paint < 0) t.paint = millisecondsSince(start);
        }
    }
    started.windows.resize(count);
    for (const Window window : started.windows) started.times.push_back(times[window]);
    for (const auto& [window, damage] : damages) XDamageDestroy(display, damage);
    XSync(display, True);
    return started;
}

// Ends the program as a desktop session would, so that the next run starts as after a normal
// exit (a killed calculator leaves a lock behind that the next one has to take over).
inline void endProgram(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace cenke::bench
