#pragma once
// A folder of its own for a test's files, under the system's temporary folder: named after the
// running test and the process, so that tests of several checkouts run side by side on one machine
// never share one, emptied when it is made and removed when the test ends.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

namespace detail {

// Removes the folders the running test made once it has ended, whatever its outcome.
class ScratchSweeper : public ::testing::EmptyTestEventListener {
  public:
    static ScratchSweeper& live() {
        static ScratchSweeper* sweeper = [] {
            auto* made = new ScratchSweeper;
            // The test framework owns its listeners and deletes them at its end.
            ::testing::UnitTest::GetInstance()->listeners().Append(made);
            return made;
        }();
        return *sweeper;
    }

    void keep(const std::filesystem::path& folder) { folders_.push_back(folder); }

    void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
        for (const auto& folder : folders_) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        folders_.clear();
    }

  private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace detail

inline std::filesystem::path scratchFolder(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder =
        std::filesystem::temp_directory_path() /
        (prefix + "-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    detail::ScratchSweeper::live().keep(folder);
    return folder;
}

}  // namespace testsupport
