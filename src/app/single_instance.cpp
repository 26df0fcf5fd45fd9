/*
 * Reads the running processes from a proc folder and decides from such a list whether this program
 * already runs. The listing does all the file system work, while the decision depends on its
 * arguments alone and can be tried with a made-up list. The two meet in ProcessEntry, whose
 * executable name is already freed of the kernel's mark for replaced files.
 */
#include "app/single_instance.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace cenke {

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from the first range and
    // would read past a shorter second one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool anotherCopyRunning(const std::vector<ProcessEntry>& processes, std::string_view ownName,
                        long ownPid, unsigned ownUid) {
    return std::any_of(processes.begin(), processes.end(), [&](const ProcessEntry& p) {
        return p.pid != ownPid && p.uid == ownUid && sameNameIgnoringCase(p.exeName, ownName);
    });
}

std::vector<ProcessEntry> listProcesses(const std::string& procRoot) {
    namespace fs = std::filesystem;
    std::vector<ProcessEntry> processes;
    std::error_code error;
    fs::directory_iterator it(procRoot, error);
    // Processes come and go while the list is read: every step tolerates a vanished entry.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (name.empty() ||
            !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        std::error_code linkError;
        fs::path exe = fs::read_symlink(entry.path() / "exe", linkError);
        if (linkError) continue;  // another user's process, or a kernel thread
        std::string exeName = exe.filename().string();
        // A replaced executable reads as "name (deleted)".
        const std::string deleted = " (deleted)";
        // For example, "cenke-calc (deleted)" has 20 characters and loses the last 10, leaving
        // "cenke-calc". A name made of the mark alone is kept, so it never becomes empty.
        if (exeName.size() > deleted.size() && exeName.ends_with(deleted)) {
            exeName.resize(exeName.size() - deleted.size());
        }
        struct stat info {};
        // The process may have ended since its link was read; it is then left out.
        if (::stat(entry.path().c_str(), &info) != 0) continue;
        processes.push_back({std::stol(name), static_cast<unsigned>(info.st_uid), exeName});
    }
    return processes;
}

}  // namespace cenke
