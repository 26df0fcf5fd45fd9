// Keys per second through the session, as the desktop presses them: without a tape file, and
// with every printed tape line going to the tape file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/engine.h"
#include "session/session.h"
#include "tape/tape_store.h"
#include "tape/tape_writer.h"

namespace {

namespace fs = std::filesystem;

using cenke::bench::officeKeys;
using cenke::bench::ScratchDirectory;

enum class TapeFile { None, AppendedInTheKeyPath, TapeWriter };

// Arg 0: no tape file; 1: each line appended by the listener itself (write(2) only, no
// flush); 2: each line handed to a TapeWriter, which writes and flushes on its own thread, as
// the desktop program does. drain_ms: how long the writer needed after the last key to have
// every line on disk.
void BM_SessionKeys(benchmark::State& state) {
    const auto mode = static_cast<TapeFile>(state.range(0));
    const std::vector<std::string> keys = cenke::bench::officeKeys(20000);
    ScratchDirectory dir("cenke-session-bench");
    cenke::tape::TapeStoreOptions options;
    options.syncEachLine = false;
    options.maxLines = 100000000;
    options.notice = [](const std::string&) {};
    auto store = std::make_unique<cenke::tape::TapeStore>(dir.path(), options);
    store->open(0);
    cenke::Session session;
    std::size_t lines = 0;
    std::unique_ptr<cenke::tape::TapeWriter> writer;
    if (mode == TapeFile::AppendedInTheKeyPath) {
        session.tape().setListener([&](const cenke::tape::TapeLine& line) {
            store->append(line);
            ++lines;
        });
    } else if (mode == TapeFile::TapeWriter) {
        writer = std::make_unique<cenke::tape::TapeWriter>(std::move(store));
        session.tape().setListener([&](const cenke::tape::TapeLine& line) {
            writer->append(line);
            ++lines;
        });
    }
    cenke::IgnoreMessages messages;
    std::size_t pressed = 0;
    for (auto _ : state) {
        // Each pass is a calculation of its own, as after AC: the keys kept for correcting a
        // calculation then stay those of one pass.
        benchmark::DoNotOptimize(session.press("AC", messages));
        for (const std::string& key : keys) benchmark::DoNotOptimize(session.press(key, messages));
        pressed += keys.size() + 1;
    }
    state.counters["keys_per_second"] =
        benchmark::Counter(static_cast<double>(pressed), benchmark::Counter::kIsRate);
    state.counters["lines_per_key"] =
        static_cast<double>(lines) / static_cast<double>(pressed == 0 ? 1 : pressed);
    if (writer) {
        const auto start = std::chrono::steady_clock::now();
        writer->flush();
        state.counters["drain_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
}
BENCHMARK(BM_SessionKeys)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The session against the engine alone, pass by pass in turns on the same keys, so that a
// machine whose speed drifts slows both alike: session_share is the session's keys per second
// as a share of pressKey's (the aim is at least one half).
void BM_SessionAgainstEngine(benchmark::State& state) {
    const std::vector<std::string> keys = cenke::bench::officeKeys(20000);
    cenke::Session session;
    cenke::IgnoreMessages messages;
    cenke::CalcState engine;
    cenke::IgnoreErrors errors;
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{};
    Clock::duration sessionTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (const std::string& key : keys)
            benchmark::DoNotOptimize(cenke::pressKey(engine, key, errors));
        const Clock::time_point between = Clock::now();
        benchmark::DoNotOptimize(session.press("AC", messages));
        for (const std::string& key : keys) benchmark::DoNotOptimize(session.press(key, messages));
        const Clock::time_point end = Clock::now();
        engineTime += between - start;
        sessionTime += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const auto perSecond = [&](Clock::duration time) {
        const double seconds = std::chrono::duration<double>(time).count();
        return seconds > 0 ? static_cast<double>(keys.size() * state.iterations()) / seconds : 0.0;
    };
    state.counters["engine_keys_per_second"] = perSecond(engineTime);
    state.counters["session_keys_per_second"] = perSecond(sessionTime);
    state.counters["session_share"] =
        sessionTime.count() > 0
            ? static_cast<double>(engineTime.count()) / static_cast<double>(sessionTime.count())
            : 0.0;
}
BENCHMARK(BM_SessionAgainstEngine)->UseManualTime()->Unit(benchmark::kMillisecond);

// Check and correct: a number of a calculation of 10,000 keys corrected (the oldest the tape
// still holds, as the window shows it), which works the whole calculation again (and the old
// keys once more, to mark what changed) and prints its block. Should stay well under a frame
// (16 ms).
void BM_CorrectLongCalculation(benchmark::State& state) {
    cenke::Session session;
    cenke::IgnoreMessages messages;
    for (const std::string& key : officeKeys(static_cast<std::size_t>(state.range(0))))
        session.press(key, messages);
    const cenke::tape::TapeLine* first = nullptr;
    for (const cenke::tape::TapeLine& line : session.tape().lines()) {
        if (line.keyedNumber > 0) {
            first = &line;
            break;
        }
    }
    if (first == nullptr) {
        state.SkipWithError("no keyed number");
        return;
    }
    const cenke::tape::TapeLine line = *first;
    std::size_t blockLines = 0;
    session.tape().setListener([&](const cenke::tape::TapeLine&) { ++blockLines; });
    bool odd = false;
    for (auto _ : state) {
        blockLines = 0;
        const auto done = session.correct(line, (odd = !odd) ? "12.5" : "7");
        if (!done.applied) state.SkipWithError(done.notice.c_str());
    }
    state.counters["block_lines"] = static_cast<double>(blockLines);
}
BENCHMARK(BM_CorrectLongCalculation)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
