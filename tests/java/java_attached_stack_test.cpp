// Deep calls on a thread attached to the embedded JVM, as the game's main loop makes them.
#include <gtest/gtest.h>

#include <cstddef>
#include <thread>

#include "engine/core/full_stack_thread.h"
#include "engine/java/java_vm.h"

namespace {

// Half of the least stack a main thread is given.
constexpr size_t kDeepCalls = size_t{4} << 20;

// Uses about `bytes` of stack, one page a call, writing to each page as it goes.
[[gnu::noinline]] int Descend(size_t bytes) {
    volatile char frame[4096];
    for (size_t i = 0; i < sizeof frame; i += 512) frame[i] = static_cast<char>(bytes >> 12);
    if (bytes <= sizeof frame) return frame[0];
    return Descend(bytes - sizeof frame) + frame[512];  // used after the call: no tail call
}

// The game's order: the JVM is made on a helper thread, and the calling thread attaches when it
// first calls in. 0 once the deep calls have returned.
int AttachAndDescend() {
    std::thread starter([] {
        if (engine::JavaVm::Start()) engine::JavaVm::DetachCurrentThread();
    });
    starter.join();
    if (!engine::JavaVm::Env()) return 1;
    static_cast<void>(Descend(kDeepCalls));
    return 0;
}

TEST(JavaAttachedStackTest, AThreadWithAFullStackMakesDeepCallsWithTheJvmAttached) {
    EXPECT_GE(engine::FullStackThread::StackSize(), engine::FullStackThread::kMinStack);
    EXPECT_EQ(engine::FullStackThread::Run(AttachAndDescend), 0);
}

// The fault the game's own thread avoids: the process's first thread, once attached, is guarded
// about the JVM's thread stack size below its top.
TEST(JavaAttachedStackDeathTest, TheFirstThreadAttachedToTheJvmCannotMakeTheSameCalls) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            static_cast<void>(AttachAndDescend());
            std::exit(0);  // surviving the calls, or no JVM to attach to, is no death
        },
        "");
}

}  // namespace
