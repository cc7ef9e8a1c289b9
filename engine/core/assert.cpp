/*
 * Sends failed assertions to one process-wide replaceable handler, or logs and aborts when there
 * is none.
 */
#include "engine/core/assert.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {
AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}
}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

void AssertFailed(std::string_view expr, std::string_view file, int line) {
    if (Handler()) {
        Handler()(expr, file, line);
        // A handler that returns lets the code after the assertion run on.
        return;
    }
    Log::Error("assertion failed: ", expr, " at ", file, ":", line);
    std::abort();
}

}  // namespace engine
