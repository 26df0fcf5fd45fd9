// Keys per second through pressKey: a long mixed key stream, and the session benchmark's keys.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/engine.h"
#include "engine/key_button.h"

namespace {

// Digits, operators, equals, percent, memory and the rounding keys, in a fixed random order.
std::vector<std::string> mixedKeys(std::size_t count) {
    const std::vector<std::string> pool = {
        "1",   "2",   "3",   "4",  "5",   "6",   "7",  "8",   "9",   "0",     ".",  "1",
        "2",   "3",   "4",   "5",  "6",   "＋",  "－", "×",   "÷",   "＝",    "＝", "％",
        "M＋", "M－", "MRC", "GT", "5/4", "...", "√",  "1/x", "x/x", "＋/－", "→",  "EX",
    };
    return cenke::bench::randomKeys(pool, count);
}

void pressStream(benchmark::State& state, const std::vector<std::string>& keys) {
    cenke::CalcState s;
    cenke::IgnoreErrors messages;
    std::size_t pressed = 0;
    for (auto _ : state) {
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(cenke::pressKey(s, key, messages));
        }
        pressed += keys.size();
    }
    state.counters["keys_per_second"] =
        benchmark::Counter(static_cast<double>(pressed), benchmark::Counter::kIsRate);
}

void BM_PressKeyMixedStream(benchmark::State& state) {
    pressStream(state, mixedKeys(100000));
}
BENCHMARK(BM_PressKeyMixedStream)->Unit(benchmark::kMillisecond);

// The session benchmark's keys, for the session's cost over the engine's.
void BM_PressKeyOfficeStream(benchmark::State& state) {
    pressStream(state, cenke::bench::officeKeys(20000));
}
BENCHMARK(BM_PressKeyOfficeStream)->Unit(benchmark::kMillisecond);

// The same keys through the engine's whole key path, as the session runs each key: pressKey
// and then the symbol, the hint (with the grand total that ＝ adds) and the step record EX
// undoes. The session's cost is measured against this.
void BM_KeyButtonOfficeStream(benchmark::State& state) {
    const std::vector<std::string> keys = cenke::bench::officeKeys(20000);
    cenke::CalcState s;
    cenke::IgnoreErrors messages;
    std::size_t pressed = 0;
    for (auto _ : state) {
        // As the session benchmark: each pass starts with AC.
        benchmark::DoNotOptimize(
            cenke::runKeyButton(s, "AC", cenke::DisplayMode::Calculator, messages));
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(
                cenke::runKeyButton(s, key, cenke::DisplayMode::Calculator, messages));
        }
        pressed += keys.size() + 1;
    }
    state.counters["keys_per_second"] =
        benchmark::Counter(static_cast<double>(pressed), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KeyButtonOfficeStream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
