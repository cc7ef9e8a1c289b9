/*
 * Scans the process's own memory map on Linux and tells the kernel to drop resident pages of
 * matching library code; elsewhere it returns 0.
 */
#include "engine/render/compiler_code.h"

#include <cstdio>
#include <cstring>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

size_t CompilerCode::Release(std::string_view library) {
#if defined(__linux__)
    // An empty name would be found in every path and so match all mapped code.
    if (library.empty()) return 0;
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return 0;
    size_t released = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long begin = 0, end = 0;
        char perms[5] = {};
        int pathAt = 0;
        // %n stores where the path begins and is not counted in the result; pathAt stays 0 if
        // parsing stopped earlier.
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &begin, &end, perms, &pathAt) < 3 || !pathAt)
            continue;
        // Private, readable, executable and not writable: code as loaded from the file.
        if (std::strcmp(perms, "r-xp") != 0 || end <= begin) continue;
        const std::string_view path(line + pathAt);
        if (path.empty() || path.front() != '/' || path.find(library) == std::string_view::npos) continue;
        if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) released += end - begin;
    }
    std::fclose(maps);
    return released;
#else
    (void)library;
    return 0;
#endif
}

}  // namespace engine
