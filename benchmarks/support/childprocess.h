#pragma once
// Runs another program as a child process, as a figure that compares with that program or needs a
// process of its own to measure: the child's output is dropped, and what it cost is read from the
// kernel's account of it when it ends (its processor time and its peak resident memory).
//
// The kernel counts a child's peak memory from the fork on, when it is still a copy of its parent:
// a figure of a child's memory must fork it while the parent is smaller than the child will grow,
// before the parent has built a model or read the cache sweep's buffer.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/figure.h"

namespace figures {

struct ChildCost {
    int exitCode = -1;       // -1 when the child did not exit by itself
    double seconds = 0.0;    // processor time, user and system
    long peakKilobytes = 0;  // the largest resident set it had
};

inline constexpr long microsecondsPerSecond = 1'000'000;
inline constexpr long bytesPerKilobyte = 1024;
inline constexpr int childCannotStart = 127;

enum class Caches : std::uint8_t { Cold, AsTheyAre };

// Runs `program` with `arguments` in `folder` and waits for it, from cold caches unless asked not to
// sweep them (the sweep's buffer makes the parent large); the program is looked up on the PATH when
// its name has no folder. Throws when no child can be made.
inline ChildCost runChild(const std::string& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, Caches caches = Caches::Cold) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    if (caches == Caches::Cold) {
        sweepCaches();
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("no child process can be made for " + program);
    }
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        if (::chdir(folder.c_str()) == 0) {
            ::execvp(argv.front(), argv.data());
        }
        ::_exit(childCannotStart);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) {
        throw std::runtime_error("the child process of " + program + " was lost");
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) +
               static_cast<double>(time.tv_usec) / static_cast<double>(microsecondsPerSecond);
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds(usage.ru_utime) + seconds(usage.ru_stime),
            usage.ru_maxrss};
}

// The folder of the running program, where the figure programs' helpers are built.
inline std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace figures
