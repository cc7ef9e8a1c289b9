#pragma once
#include <cstddef>
#include <functional>

namespace engine {

// Runs a body on a thread of its own with the stack a process's main thread is given, and waits for
// it. An embedded JVM that a process's first thread attaches to treats that thread as having the
// JVM's own thread stack size and guards the stack below it, so code that must recurse deeply with
// the JVM attached runs here instead.
class FullStackThread {
  public:
    // The stack size a body runs with: the soft stack limit, at least kMinStack, at most kMaxStack
    // (an unlimited limit counts as kMaxStack).
    static constexpr size_t kMinStack = size_t{8} << 20;
    static constexpr size_t kMaxStack = size_t{512} << 20;
    static size_t StackSize();
    // Runs `body` on the new thread and answers its result. When no such thread can be made, the
    // reason is logged and `body` runs on the calling thread.
    static int Run(const std::function<int()>& body);
};

}  // namespace engine
