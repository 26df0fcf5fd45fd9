// Keys per second through pressKey over a long mixed key stream.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/engine.h"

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

void BM_PressKeyMixedStream(benchmark::State& state) {
    const std::vector<std::string> keys = mixedKeys(100000);
    cenke::CalcState s;
    cenke::IgnoreMessages messages;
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
BENCHMARK(BM_PressKeyMixedStream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
