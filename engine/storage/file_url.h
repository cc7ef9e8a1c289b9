#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/status.h"

namespace engine {

// Addresses of local files ("file://" URLs) and their GET requests, the only requests the game
// makes: no other scheme is ever fetched.
class FileUrl {
  public:
    static constexpr std::string_view kScheme = "file://";

    // The scheme, then the path with every byte other than unreserved characters and "/"
    // percent-encoded.
    static std::string FromPath(std::string_view path);
    // The absolute path an address names. Errors: another scheme, a host other than none or
    // "localhost", a relative path, a bad percent escape or an encoded NUL.
    static Result<std::filesystem::path> ToPath(std::string_view url);
    // The downloaded text (UTF-8, byte-order mark dropped), blocking the calling thread; an error when
    // the address is no file address, the file cannot be read, or the read outlasts `timeout`.
    static Result<std::string> Get(std::string_view url, std::chrono::milliseconds timeout);
};

}  // namespace engine
