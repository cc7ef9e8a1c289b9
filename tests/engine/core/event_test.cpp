/*
 * Checks what an event does when its handlers change the list in the middle of a raise: each raise
 * runs the handlers that were there when it began.
 */
#include "engine/core/event.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(EventTest, SubscribersRunInOrderAndChangesDuringARaiseWaitForTheNext) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(event.Add(nullptr), 0u);
    EXPECT_FALSE(event.HasSubscribers());

    engine::Event<int>::Id second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
        event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));

    calls.clear();
    event.Raise(2);
    // Raise 2 runs the late handler added in raise 1; the one added during raise 2 waits. Removing
    // second again, now that it is gone, changes nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));

    event.Clear();
    event.Raise(3);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
