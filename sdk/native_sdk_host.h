#pragma once
#include <string>

#include "engine/core/status.h"

namespace sdk {

// Where the native SDK runs on the desktop: the embedded JVM with the stand-in jar, told the save
// folder in which it keeps its settings and call journal.
class NativeSdkHost {
  public:
    // The save folder; set by the composition root before the first native call.
    static void SetSaveFolder(std::string folder);
    // The set folder, or $XDG_DATA_HOME/shadowstep (~/.local/share/shadowstep).
    static std::string SaveFolder();
    // $SHADOWSTEP_SDK_JAR, or the jar built with the game.
    static std::string Jar();
    // Starts the JVM with the jar (once per process; later calls check it).
    static engine::Status StartJvm();
};

}  // namespace sdk
