/*
 * Reads a whole regular file into a string, and resolves a path while checking that it stays under
 * a root folder. The two are independent: Read does not call Inside, so a caller with an outside
 * path runs Inside first and reads the path it returns. Failures come back as a Status rather than
 * an exception for the system errors checked here.
 */
#include "engine/storage/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Closes the descriptor on every return path of Read. Copying is deleted because two owners would
// close the same number twice.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string Errno(const fs::path& file, const char* what) {
    return file.string() + ": " + what + " (" + std::strerror(errno) + ")";
}

// weakly_canonical resolves links in the part of the path that exists and only normalises the
// rest, so a missing file still gets a result.
fs::path Resolved(const fs::path& p, std::error_code& ec) {
    fs::path r = fs::weakly_canonical(p, ec);
    // "a/b/" walks as "a", "b", "": the empty last element would never match a child's name.
    if (!ec && r.has_relative_path() && r.filename().empty()) r = r.parent_path();
    return r;
}

}  // namespace

Result<std::string> TextFile::Read(const fs::path& file,
                                   std::optional<std::chrono::steady_clock::time_point> deadline) {
    // Non-blocking open, so that a pipe with no writer cannot hold the caller before the type check.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return Status::Error(Errno(file, "cannot be opened"));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Status::Error(Errno(file, "cannot be examined"));
    if (!S_ISREG(st.st_mode)) return Status::Error(file.string() + ": not a regular file");
    std::string text;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // grows meanwhile still fits.
    text.reserve(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
    char buffer[64 * 1024];
    for (;;) {
        // Checked before each chunk of at most 64 KiB; a read already under way is not
        // interrupted.
        if (deadline && std::chrono::steady_clock::now() > *deadline)
            return Status::Error(file.string() + ": the read ran out of time");
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Status::Error(Errno(file, "cannot be read"));
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

Result<fs::path> TextFile::Inside(const fs::path& root, const fs::path& path) {
    // System calls take C strings and would stop at the NUL, reaching a different path from the
    // one checked here.
    if (path.native().find('\0') != std::string::npos || root.native().find('\0') != std::string::npos)
        return Status::Error("a path holds a NUL character");
    std::error_code ec;
    fs::path base = fs::absolute(root, ec);
    if (!ec) base = Resolved(base, ec);
    if (ec) return Status::Error(root.string() + ": cannot be resolved (" + ec.message() + ")");
    const fs::path full = Resolved(path.is_absolute() ? path : base / path, ec);
    if (ec) return Status::Error((base / path).string() + ": cannot be resolved (" + ec.message() + ")");
    // Compares whole path elements, not characters: with base /data/save, /data/save/a passes but
    // /data/save2 fails, as "save2" differs from "save". The base itself passes.
    auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (b != base.end()) return Status::Error(path.string() + " lies outside " + base.string());
    return full;
}

}  // namespace engine
