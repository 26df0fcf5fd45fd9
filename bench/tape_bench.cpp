// Appending tape lines to the file store and opening a tape of 100,000 lines at start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "tape/tape_store.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFullTape = 100000;

using cenke::bench::ScratchDirectory;

cenke::tape::TapeLine typicalLine(std::size_t n) {
    const std::string value = std::to_string(1000 + n % 9000) + ".25";
    return {"2026-12-13T21:15:03+08:00",
            "＋",
            "＋",
            value,
            "",
            cenke::tape::printLine("", value, "＋")};
}

cenke::tape::TapeStoreOptions quietOptions(bool sync) {
    cenke::tape::TapeStoreOptions options;
    options.syncEachLine = sync;
    options.notice = [](const std::string&) {};
    return options;
}

// Arg 1: fdatasync after each line, as the desktop program does; 0: write(2) only.
void BM_AppendLine(benchmark::State& state) {
    ScratchDirectory dir("cenke-tape-bench");
    cenke::tape::TapeStore store(dir.path(), quietOptions(state.range(0) != 0));
    store.open(0);
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.append(typicalLine(n++)));
    state.SetItemsProcessed(static_cast<std::int64_t>(n));
}
BENCHMARK(BM_AppendLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening a full tape (every line checked), returning its newest `newest` lines.
void BM_OpenFullTape(benchmark::State& state) {
    ScratchDirectory dir("cenke-tape-bench");
    {
        cenke::tape::TapeStore writer(dir.path(), quietOptions(false));
        writer.open(0);
        for (std::size_t i = 0; i < kFullTape; ++i) writer.append(typicalLine(i));
    }
    const auto newest = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        cenke::tape::TapeStore store(dir.path(), quietOptions(false));
        benchmark::DoNotOptimize(store.open(newest));
    }
    state.counters["lines_on_disk"] = static_cast<double>(kFullTape);
}
BENCHMARK(BM_OpenFullTape)->Arg(0)->Arg(1000)->Arg(kFullTape)->Unit(benchmark::kMillisecond);

// The first line appended after a quick open checks the rest of the file once.
void BM_FirstAppendAfterQuickOpen(benchmark::State& state) {
    ScratchDirectory dir("cenke-tape-bench");
    cenke::tape::TapeStoreOptions options = quietOptions(false);
    options.maxLines = 10 * kFullTape;  // no rotation while the benchmark adds lines
    {
        cenke::tape::TapeStore writer(dir.path(), options);
        writer.open(0);
        for (std::size_t i = 0; i < kFullTape; ++i) writer.append(typicalLine(i));
    }
    std::size_t n = 0;
    for (auto _ : state) {
        cenke::tape::TapeStore store(dir.path(), options);
        store.open(1000);
        benchmark::DoNotOptimize(store.append(typicalLine(n++)));
    }
}
BENCHMARK(BM_FirstAppendAfterQuickOpen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
