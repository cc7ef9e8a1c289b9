/*
 * Converts between file paths and percent-encoded file URLs, and reads the text file a URL names.
 * FromPath encodes byte by byte, and ToPath reverses that after checking scheme and host. Get
 * chains ToPath with the read and passes on the first failure.
 */
#include "engine/storage/file_url.h"

#include <cctype>

#include "engine/core/shown_value.h"
#include "engine/storage/text_file.h"

namespace engine {

namespace {

bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsWithNoCase(std::string_view text, std::string_view head) {
    if (text.size() < head.size()) return false;
    for (size_t i = 0; i < head.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
    return true;
}

}  // namespace

std::string FileUrl::FromPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url(kScheme);
    url.reserve(url.size() + path.size());
    // Bytes are taken as unsigned so the shift below gives an index from 0 to 15. A space, 0x20,
    // becomes "%20".
    for (unsigned char c : path) {
        if (Unreserved(c) || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

Result<std::filesystem::path> FileUrl::ToPath(std::string_view url) {
    if (!StartsWithNoCase(url, kScheme))
        return Status::Error("'" + ShownValue::Of(url) + "' is not a file address");
    std::string_view rest = url.substr(kScheme.size());
    const size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    // The length test makes the prefix match exact, so a longer host that merely begins with
    // "localhost" is refused.
    const bool local = host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
    if (slash == std::string_view::npos || !local)
        return Status::Error("'" + ShownValue::Of(url) + "' names no local absolute path");
    // The slash stays, as it makes the path absolute.
    rest.remove_prefix(slash);
    std::string path;
    path.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // Both digits must lie inside the text, so a trailing "%4" is an error. "%2F" gives 2 * 16
        // + 15 = 47, a '/'.
        const int hi = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
        const int lo = hi >= 0 ? HexValue(rest[i + 2]) : -1;
        if (lo < 0) return Status::Error("'" + ShownValue::Of(url) + "' has a bad percent escape");
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    // System calls that take C strings would end the path at the NUL and open a different file.
    if (path.find('\0') != std::string::npos)
        return Status::Error("'" + ShownValue::Of(url) + "' holds an encoded NUL");
    return std::filesystem::path(path);
}

Result<std::string> FileUrl::Get(std::string_view url, std::chrono::milliseconds timeout) {
    // Fixed before decoding, so the timeout covers the whole call.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Result<std::filesystem::path> path = ToPath(url);
    if (!path) return path.status();
    return TextFile::Read(*path, deadline);
}

}  // namespace engine
