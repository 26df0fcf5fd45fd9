// Key to screen: starts the calculator, then presses keys through XTest and times each press
// until the X server reports damage on the display window, as a user's eye would see it.
//   key_latency_probe PROGRAM [PRESSES] [WARM_UP]
// Two series: keypad buttons clicked with the pointer ("7", then "AC"), and keys typed on the
// keyboard ("7", then Back Space). Each second press resets the display, so that every press
// changes it. Prints per series the median and 95th percentile in milliseconds, and the median
// area (pixels) that one press repainted on the display and on the keypad.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/key_table.h"
#include "x_program_start.h"

namespace {

using namespace cenke::bench;

struct Series {
    std::vector<double> latencies;
    std::vector<long> displayArea;
    std::vector<long> keypadArea;
};

// Waits for the next damage report on `drawable`; false after `timeoutMs`.
bool waitForDamage(Display* display, int damageEvent, Window drawable, double timeoutMs) {
    const Clock::time_point start = Clock::now();
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify &&
                reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == drawable)
                return true;
        }
        const double left = timeoutMs - millisecondsSince(start);
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
}

// The area repainted since the last call, and a fresh start for the next.
long takeDamagedArea(Display* display, Damage damage) {
    const XserverRegion region = XFixesCreateRegion(display, nullptr, 0);
    XDamageSubtract(display, damage, None, region);
    int count = 0;
    XRectangle* rects = XFixesFetchRegion(display, region, &count);
    long area = 0;
    for (int i = 0; i < count; ++i) area += static_cast<long>(rects[i].width) * rects[i].height;
    if (rects != nullptr) XFree(rects);
    XFixesDestroyRegion(display, region);
    return area;
}

// Lets what a press started finish (the sound, the button's release picture).
void settle(Display* display) {
    XSync(display, False);
    usleep(30000);
    XSync(display, False);
}

template <typename T>
T percentile(std::vector<T> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

Window windowOfHeight(Display* display, const std::vector<Window>& windows, int height) {
    for (const Window w : windows) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, w, &a) && a.height == height) return w;
    }
    return None;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: key_latency_probe PROGRAM [PRESSES] [WARM_UP]\n");
        return 2;
    }
    const int presses = argc > 2 ? std::atoi(argv[2]) : 200;
    const int warmUp = argc > 3 ? std::atoi(argv[3]) : 20;
    int damageEvent = 0;
    Display* display = openDisplayWithDamage(damageEvent);
    if (display == nullptr) return 1;
    int xtest[4];
    if (!XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "key_latency_probe: the X server has no XTEST extension\n");
        return 1;
    }
    const StartedProgram started = startProgram(display, damageEvent, argv[1], 3);
    if (started.pid < 0) {
        std::fprintf(stderr, "key_latency_probe: %s did not paint its windows\n", argv[1]);
        return 1;
    }
    // The display is the window 53 pixels high, the keypad the one 295 high.
    const Window displayWindow = windowOfHeight(display, started.windows, 53);
    const Window keypad = windowOfHeight(display, started.windows, 295);
    if (displayWindow == None || keypad == None) {
        std::fprintf(stderr, "key_latency_probe: display or keypad window not found\n");
        endProgram(started.pid);
        return 1;
    }
    usleep(500000);  // what the program put off until its windows were painted
    const Damage displayDamage = XDamageCreate(display, displayWindow, XDamageReportNonEmpty);
    const Damage keypadDamage = XDamageCreate(display, keypad, XDamageReportNonEmpty);

    const auto pointAt = [&](std::string_view key) {
        const cenke::KeyInfo* info = cenke::findKey(key);
        int x = 0;
        int y = 0;
        Window child;
        XTranslateCoordinates(display, keypad, DefaultRootWindow(display),
                              info->place.left + info->place.width / 2,
                              info->place.top + info->place.height / 2, &x, &y, &child);
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    };
    const auto click = [&] {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    };
    const auto type = [&](KeySym keysym) {
        const KeyCode code = XKeysymToKeycode(display, keysym);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    };
    // One press: `prepare` is untimed (moving the pointer), `press` is timed until the display
    // shows damage.
    const auto measure = [&](Series& series, bool keep, const std::function<void()>& prepare,
                             const std::function<void()>& press) {
        prepare();
        settle(display);
        takeDamagedArea(display, displayDamage);
        takeDamagedArea(display, keypadDamage);
        XSync(display, True);
        const Clock::time_point start = Clock::now();
        press();
        XFlush(display);
        const bool seen = waitForDamage(display, damageEvent, displayWindow, 1000);
        const double latency = millisecondsSince(start);
        settle(display);
        const long displayArea = takeDamagedArea(display, displayDamage);
        const long keypadArea = takeDamagedArea(display, keypadDamage);
        if (!seen) std::fprintf(stderr, "key_latency_probe: a press left the display as it was\n");
        if (!keep || !seen) return;
        series.latencies.push_back(latency);
        series.displayArea.push_back(displayArea);
        series.keypadArea.push_back(keypadArea);
    };

    Series clicked;
    for (int i = 0; i < warmUp + presses; ++i) {
        const std::string_view key = i % 2 == 0 ? "7" : "AC";
        measure(
            clicked, i >= warmUp, [&] { pointAt(key); }, click);
    }
    // Typed keys go to the window with the keyboard focus; the pointer rests off the keys.
    Series typed;
    XSetInputFocus(display, keypad, RevertToParent, CurrentTime);
    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    for (int i = 0; i < warmUp + presses; ++i) {
        const KeySym key = i % 2 == 0 ? XK_7 : XK_BackSpace;
        measure(
            typed, i >= warmUp, [] {}, [&] { type(key); });
    }
    endProgram(started.pid);

    std::printf("%-14s %8s %12s %8s %18s %17s\n", "press", "count", "median (ms)", "p95 (ms)",
                "display px/press", "keypad px/press");
    for (const auto& [name, s] :
         {std::pair<const char*, const Series&>{"clicked key", clicked}, {"typed key", typed}}) {
        if (s.latencies.empty()) {
            std::printf("%-14s no press reached the display\n", name);
            continue;
        }
        std::printf("%-14s %8zu %12.2f %8.2f %18ld %17ld\n", name, s.latencies.size(),
                    percentile(s.latencies, 0.5), percentile(s.latencies, 0.95),
                    percentile(s.displayArea, 0.5), percentile(s.keypadArea, 0.5));
    }
    return 0;
}
