// The content checker run as CI runs it, on a copy of the content with one fault put in.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs check-content on `root`; its exit status, with its error output in `errors`.
int Check(const fs::path& root, const fs::path& errorsFile, std::string& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string binary = SS_CHECK_CONTENT, arg = root.string();
    char* argv[] = {binary.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    errors = ReadAll(errorsFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A counter of the win screen without its change text would log an error at every win; the checker
// refuses it, so CI fails on it.
TEST(CheckContentTest, AWinScreenCounterWithoutItsChangeTextFailsTheCheck) {
    test::TempFolder dir;
    const fs::path root = dir / "content";
    fs::copy(fs::path(SHADOWSTEP_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
    std::string errors;
    ASSERT_EQ(Check(root, dir / "errors.txt", errors), 0) << errors;

    const fs::path finish = root / "ui" / "FinishUI.json";
    std::string text = ReadAll(finish);
    const std::string field = "\"mTxtCurrencyChange\": \"Coins/Change\"";
    const size_t at = text.find(field);
    ASSERT_NE(at, std::string::npos) << "the win screen's coin counter names its change text";
    text.replace(at, field.size(), "\"mTxtCurrencyChange\": null");
    std::ofstream(finish, std::ios::trunc) << text;
    EXPECT_EQ(Check(root, dir / "errors.txt", errors), 1);
    EXPECT_NE(errors.find("FinishUI.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find("'ResShower' needs its field 'mTxtCurrencyChange'"), std::string::npos) << errors;
}

}  // namespace
