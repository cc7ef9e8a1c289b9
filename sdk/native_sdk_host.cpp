#include "sdk/native_sdk_host.h"

#include <cstdlib>
#include <mutex>

#include "engine/java/java_vm.h"

namespace sdk {
namespace {
std::mutex gMutex;
std::string gFolder;
}  // namespace

void NativeSdkHost::SetSaveFolder(std::string folder) {
    std::lock_guard lock(gMutex);
    gFolder = std::move(folder);
}

std::string NativeSdkHost::SaveFolder() {
    {
        std::lock_guard lock(gMutex);
        if (!gFolder.empty()) return gFolder;
    }
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/shadowstep";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/shadowstep";
}

std::string NativeSdkHost::Jar() {
    if (const char* jar = std::getenv("SHADOWSTEP_SDK_JAR"); jar && *jar) return jar;
    return SS_STANDIN_JAR;
}

engine::Status NativeSdkHost::StartJvm() {
    engine::JavaVmOptions options;
    options.classPath.push_back(Jar());
    options.properties["shadowstep.sdk.dir"] = SaveFolder();
    return engine::JavaVm::Start(options);
}

}  // namespace sdk
