#pragma once
#include <functional>
#include <string_view>

namespace engine {

// Internal invariants (never content errors). The handler can be replaced in tests; the default
// logs the failure and aborts.
using AssertHandler = std::function<void(std::string_view expr, std::string_view file, int line)>;
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(std::string_view expr, std::string_view file, int line);

}  // namespace engine

#define SS_ASSERT(cond) ((cond) ? (void)0 : ::engine::AssertFailed(#cond, __FILE__, __LINE__))
