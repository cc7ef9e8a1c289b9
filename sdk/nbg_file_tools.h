#pragma once
#include <chrono>
#include <string>

namespace sdk {

// Files of the application's data folder read through file addresses. Nothing calls these.
class NBGFileTools {
  public:
    static constexpr std::chrono::milliseconds kRequestTimeout{10'000};

    // "file://", the data folder, "/", `fileName`; percent-encoded, so any folder name makes a valid
    // address.
    static std::string GetFileURL(const std::string& fileName);
    // The text of `fileName` under the data folder, blocking the calling thread for at most
    // kRequestTimeout. A name that leaves the data folder is refused; a refusal or a failed read is an
    // error line and the empty text.
    static std::string WebRequestFile(const std::string& fileName);
};

}  // namespace sdk
