/*
 * Runs work in other processes and brings back what they measured, and reads this process's memory
 * figures from /proc. RunInChild forks and gets a fixed-size report back as raw bytes, while
 * RunProcess spawns a program and captures its standard output. Both read the pipe before they
 * wait for the child, so a child with much to write cannot block on a full pipe while its parent
 * waits.
 */
#include "bench/app/child_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {

namespace {

// A field of /proc/self/status in kB, as MB.
double StatusMB(const char* field) {
    std::ifstream in("/proc/self/status");
    const size_t n = std::strlen(field);
    // The colon check makes the whole name match, not just a prefix. "VmRSS: 20480 kB" gives 20,
    // as stod skips the blanks and stops at the unit.
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::stod(line.substr(n + 1)) / 1024.0;
    return 0;
}

}  // namespace

double ResidentMB() {
    return StatusMB("VmRSS");
}

double PeakResidentMB() {
    return StatusMB("VmHWM");
}

ChildReport RunInChild(const std::function<void(ChildReport&)>& body) {
    ChildReport report;
    int fds[2];
    if (pipe(fds) != 0) {
        std::snprintf(report.error, sizeof report.error, "pipe: %s", std::strerror(errno));
        return report;
    }
    // fork copies unwritten stdio buffers, and text left in them could come out twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::snprintf(report.error, sizeof report.error, "fork: %s", std::strerror(errno));
        close(fds[0]);
        close(fds[1]);
        return report;
    }
    if (pid == 0) {
        close(fds[0]);
        ChildReport mine;
        body(mine);
        mine.peakMB = PeakResidentMB();
        // Raw bytes suffice because the report holds no pointers and both ends are the same
        // program.
        const ssize_t written = write(fds[1], &mine, sizeof mine);
        close(fds[1]);
        // Leaves at once: the JVM's threads and the parent's exit handlers are not the child's to run.
        _exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 3);
    }
    // While the parent held this end open, a child that died silently would never give read its
    // end of file.
    close(fds[1]);
    ChildReport got;
    size_t have = 0;
    while (have < sizeof got) {
        const ssize_t r = read(fds[0], reinterpret_cast<char*>(&got) + have, sizeof got - have);
        if (r <= 0) break;
        have += static_cast<size_t>(r);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The status is waitpid's raw value, so an exit code of 3 shows as 768.
    if (have != sizeof got) {
        std::snprintf(report.error, sizeof report.error, "the child ended without a report (status %d)",
                      status);
        return report;
    }
    return got;
}

ProcessRun RunProcess(const std::vector<std::string>& argv) {
    ProcessRun run;
    if (argv.empty()) {
        run.error = "no program to run";
        return run;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        run.error = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The pointers borrow argv's strings, and the list must end in a null.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        run.error = "posix_spawn " + argv[0] + ": " + std::strerror(rc);
        // posix_spawn returns its error number, so errno is not consulted here.
        return run;
    }
    char buffer[256];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Output is empty only until the first append, so the time is taken once.
        if (run.output.empty())
            run.firstByteSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        run.output.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (run.output.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = argv[0] + " ended without its report (status " + std::to_string(status) + ")";
        return run;
    }
    run.ok = true;
    return run;
}

}  // namespace bench
