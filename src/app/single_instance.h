#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cenke {

struct ProcessEntry {
    long pid = 0;
    unsigned uid = 0;
    std::string exeName;  // file name of the executable, no folder
};

// Another copy of the program is running when a process of the same user, other than this one,
// runs an executable of the same file name (letter case ignored). Whole names are compared, so
// a program whose name merely contains ours does not count.
bool anotherCopyRunning(const std::vector<ProcessEntry>& processes, std::string_view ownName,
                        long ownPid, unsigned ownUid);

// The processes under a proc file system root; unreadable entries are skipped, so an
// unavailable list is simply empty.
std::vector<ProcessEntry> listProcesses(const std::string& procRoot = "/proc");

}  // namespace cenke
