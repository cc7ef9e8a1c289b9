// The test main of suites whose cases each need a process of their own (the JVM starts once per
// process, and the SDK's initialisation answers once). Run with a filter that selects one case, or as
// a child of such a run, it runs the case here. Run any other way (the whole binary, a filter of several
// cases, shuffled), it runs every selected case in a child process of its own, in the order gtest
// would (shuffled by the same seed), and passes only when every child passes.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChildVariable = "SS_PROCESS_PER_CASE_CHILD";

// Runs `self` with `args` and the child marker, capturing its standard output into `output` when given.
// True when it ran and exited with status 0.
bool RunSelf(const char* self, const std::vector<std::string>& args, std::string* output, int* status) {
    std::vector<char*> argv{const_cast<char*>(self)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildVariable) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        if (pipe(pipeFds) != 0) return false;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, self, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        close(pipeFds[1]);
        if (rc == 0) {
            char buf[4096];
            ssize_t n = 0;
            while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) output->append(buf, static_cast<size_t>(n));
        }
        close(pipeFds[0]);
    }
    if (rc != 0) {
        std::fprintf(stderr, "process-per-case: cannot start %s: error %d\n", self, rc);
        return false;
    }
    int st = 0;
    while (waitpid(pid, &st, 0) < 0) {
    }
    *status = st;
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// The full names of the cases the filter selects, in declaration order, from gtest's own listing.
std::vector<std::string> ListCases(const char* self) {
    std::string listing;
    int status = 0;
    std::vector<std::string> args{"--gtest_list_tests", "--gtest_filter=" + GTEST_FLAG_GET(filter)};
    if (GTEST_FLAG_GET(also_run_disabled_tests)) args.emplace_back("--gtest_also_run_disabled_tests");
    if (!RunSelf(self, args, &listing, &status)) return {};
    std::vector<std::string> cases;
    std::istringstream in(listing);
    std::string line, suite;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line.substr(0, line.find_first_of(" #"));
            continue;
        }
        const size_t start = line.find_first_not_of(' ');
        const std::string name = line.substr(start, line.find_first_of(" #", start) - start);
        cases.push_back(suite + name);
    }
    return cases;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv(kChildVariable) || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::vector<std::string> cases = ListCases(argv[0]);
    if (cases.empty()) {
        std::fprintf(stderr, "process-per-case: no case matches the filter '%s'\n",
                     GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    if (cases.size() == 1) return RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(shuffle)) {
        int seed = GTEST_FLAG_GET(random_seed);
        if (seed == 0)
            seed = static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() % 99999) + 1;
        std::printf("process-per-case: shuffling with seed %d\n", seed);
        std::shuffle(cases.begin(), cases.end(), std::mt19937(static_cast<unsigned>(seed)));
    }
    std::vector<std::string> failed;
    for (const std::string& name : cases) {
        std::fflush(stdout);
        int status = 0;
        if (!RunSelf(argv[0], {"--gtest_filter=" + name}, nullptr, &status)) failed.push_back(name);
    }
    std::printf("process-per-case: %zu cases, each in its own process; %zu failed\n", cases.size(),
                failed.size());
    for (const std::string& name : failed) std::printf("process-per-case: FAILED %s\n", name.c_str());
    return failed.empty() ? 0 : 1;
}
