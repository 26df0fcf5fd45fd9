#pragma once

// Pieces the benchmarks share: a scratch folder and a fixed random key stream.

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace cenke::bench {

// A temporary folder, removed again at the end of the benchmark.
class ScratchDirectory {
  public:
    explicit ScratchDirectory(std::string_view prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// `count` keys drawn from `pool` in a fixed random order, the same in every run.
inline std::vector<std::string> randomKeys(const std::vector<std::string>& pool,
                                           std::size_t count) {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::vector<std::string> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) keys.push_back(pool[pick(random)]);
    return keys;
}

// A desk calculator's day: amounts keyed digit by digit, added, multiplied, totalled. The
// engine and the session benchmarks press the same keys, so that their rates compare.
inline std::vector<std::string> officeKeys(std::size_t count) {
    const std::vector<std::string> pool = {"1", "2", "3", "4",  "5",  "6",  "7", "8",
                                           "9", "0", ".", "＋", "＋", "－", "×", "＝"};
    return randomKeys(pool, count);
}

}  // namespace cenke::bench
