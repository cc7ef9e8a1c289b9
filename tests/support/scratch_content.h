#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// A content root for templates written by the running test, named after the process and the test,
// emptied when made and removed when destroyed.
class ScratchContent {
  public:
    ScratchContent()
        : path_(std::filesystem::temp_directory_path() /
                ("ss-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchContent() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& path, const std::string& text) const {
        auto p = path_ / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
