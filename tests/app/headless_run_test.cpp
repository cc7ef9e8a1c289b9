// The program itself on the fixed step, with the JVM and the stand-in SDK: the SDK answers from its
// own thread in real time, and a short run must reach the level whatever the machine's speed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

struct Outcome {
    int status = -1;
    std::string log;
};

// Runs the game with `args`, its standard output and error both kept.
Outcome Spawn(std::vector<std::string> args, const std::filesystem::path& logFile) {
    args.insert(args.begin(), SHADOWSTEP_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Outcome run;
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return run;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

// Two frames are the fewest that hold a level: the first requests the SDK's initialisation, the
// second waits for its answer and starts the level from it.
TEST(HeadlessRunTest, TwoFramesReachTheLevel) {
    struct Case {
        std::vector<std::string> extra;
        std::string loaded;
    };
    const Case cases[] = {
        {{}, "GameManager: level 1 loaded (levels/Level1)"},
        {{"--level", "3"}, "GameManager: level 3 loaded (levels/Level3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        test::TempFolder dir;
        std::vector<std::string> args = {"--headless", "--frames", "2", "--data-dir",
                                         (dir / "save").string()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const Outcome run = Spawn(args, dir / "log.txt");
        EXPECT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find(c.loaded), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    }
}

}  // namespace
