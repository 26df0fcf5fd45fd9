// Starts a program on the current X display and reports, for its first top-level windows, when
// the X server mapped each one and when the program first drew into it (its first damage), and
// the program's resident memory once it has settled.
//   startup_probe WINDOWS RUNS PROGRAM
// Prints one line per run, times in milliseconds from the fork:
//   LAST_MAP LAST_PAINT RESIDENT_KB MAP_1 PAINT_1 ... MAP_n PAINT_n
// with the windows in the order in which they were mapped.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "x_program_start.h"

namespace {

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace cenke::bench;
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe WINDOWS RUNS PROGRAM\n");
        return 2;
    }
    const auto windows = static_cast<std::size_t>(std::atoi(argv[1]));
    const int runs = std::atoi(argv[2]);
    int damageEvent = 0;
    Display* display = openDisplayWithDamage(damageEvent);
    if (display == nullptr) return 1;

    for (int run = 0; run < runs; ++run) {
        const StartedProgram started = startProgram(display, damageEvent, argv[3], windows);
        if (started.pid < 0) {
            std::fprintf(stderr, "startup_probe: %s did not paint %zu windows\n", argv[3], windows);
            return 1;
        }
        double lastMap = 0;
        double lastPaint = 0;
        for (const WindowTimes& t : started.times) {
            lastMap = std::max(lastMap, t.map);
            lastPaint = std::max(lastPaint, t.paint);
        }
        // What was put off until the windows were painted has run by now.
        usleep(1000000);
        std::printf("%.1f %.1f %ld", lastMap, lastPaint, residentKilobytes(started.pid));
        for (const WindowTimes& t : started.times) std::printf(" %.1f %.1f", t.map, t.paint);
        std::printf("\n");
        std::fflush(stdout);
        endProgram(started.pid);
    }
    return 0;
}
