#pragma once
#include <functional>
#include <string>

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

// The calling process's resident set: now, and its peak so far, in MB.
double ResidentMB();
double PeakResidentMB();

}  // namespace bench
