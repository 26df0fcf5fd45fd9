/*
 * Checks how a running copy of the calculator is found. listProcesses() turns a proc tree into
 * entries of pid, user and executable name, and anotherCopyRunning() judges such a list. The
 * judging is tested on hand-made lists, the reading on a small made-up tree and then on the real
 * system.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/single_instance.h"

namespace cenke {
namespace {

TEST(SingleInstance, OnlyWholeNamesOfTheSameUsersOtherProcessesCount) {
    const struct {
        std::vector<ProcessEntry> processes;
        bool running;
    } cases[] = {
        {{{10, 1000, "bash"}, {11, 1000, "cenke-calc"}}, false},  // only ourselves
        {{{11, 1000, "cenke-calc"}, {12, 1000, "cenke-calc"}}, true},
        {{{11, 1000, "cenke-calc"}, {12, 1000, "CENKE-CALC"}}, true},
        {{{11, 1000, "cenke-calc"}, {12, 1000, "xcenke-calc"}}, false},
        {{{11, 1000, "cenke-calc"}, {12, 1000, "cenke-calc2"}}, false},
        {{{11, 1000, "cenke-calc"}, {12, 1000, "cenke-"}, {13, 1000, "calc"}}, false},
        {{{11, 1000, "cenke-calc"}, {12, 0, "cenke-calc"}}, false},  // another user's copy
        {{}, false},
    };
    for (const auto& c : cases) {
        // Pid 11 and user 1000 stand for the asking process, so an entry with that pid never
        // counts. Names match whole and without regard to case.
        EXPECT_EQ(anotherCopyRunning(c.processes, "cenke-calc", 11, 1000), c.running);
    }
}

TEST(SingleInstance, ReadsExecutableNamesFromAProcTree) {
    namespace fs = std::filesystem;
    // The pid in the name keeps test runs going on at the same time out of each other's tree.
    const fs::path root = fs::temp_directory_path() / ("cenke-proc-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "42");
    fs::create_directories(root / "43");
    fs::create_directories(root / "self-not-a-pid");
    fs::create_symlink("/usr/bin/cenke-calc", root / "42" / "exe");
    // Linux adds " (deleted)" to the link of a replaced executable, and the name must come out
    // without it.
    fs::create_symlink("/opt/old/cenke-calc (deleted)", root / "43" / "exe");
    const auto processes = listProcesses(root.string());
    // Removed before the checks, since a failing ASSERT leaves the function at once.
    fs::remove_all(root);

    // Three folders were made, but the one without a numeric name is no process.
    ASSERT_EQ(processes.size(), 2u);
    for (const ProcessEntry& p : processes) {
        EXPECT_EQ(p.exeName, "cenke-calc");
        EXPECT_EQ(p.uid, static_cast<unsigned>(::getuid()));
    }
    EXPECT_TRUE(listProcesses("/no/such/proc").empty());
}

TEST(SingleInstance, SeesThisTestRunning) {
    const auto processes = listProcesses();
    const long self = static_cast<long>(::getpid());
    const bool found = std::any_of(processes.begin(), processes.end(),
                                   [&](const ProcessEntry& p) { return p.pid == self; });
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace cenke
