#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bench {

// What one child process measured and sent back.
struct ChildReport {
    bool ok = false;
    double seconds = 0;      // the timed part
    double bootSeconds = 0;  // GameApp::Boot alone, when the child boots the game
    int frames = 0;
    double peakMB = 0;  // the child's peak resident set (VmHWM)
    char error[240] = {};
};

// Runs `body` in a child process forked from this one and returns its report; a child that dies
// without reporting gives ok = false with the reason. The JVM starts once per process, so every run
// of the game's start-up needs a fresh process; forking before this process has started threads keeps
// that safe.
ChildReport RunInChild(const std::function<void(ChildReport&)>& body);

// What a process started by RunProcess wrote and how long its first byte took.
struct ProcessRun {
    bool ok = false;              // it wrote something and exited with status 0
    double firstByteSeconds = 0;  // from just before its exec to the first byte on its standard output
    std::string output;           // all it wrote there
    std::string error;
};

// Starts argv[0] with the rest of argv and this process's environment, reads its standard output to
// the end and waits for it: a whole process, from its exec and dynamic loading on.
ProcessRun RunProcess(const std::vector<std::string>& argv);

// The calling process's resident set: now, and its peak so far, in MB.
double ResidentMB();
double PeakResidentMB();

}  // namespace bench
