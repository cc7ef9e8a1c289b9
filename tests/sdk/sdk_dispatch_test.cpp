// The main-thread dispatcher and the callback slots, from several threads.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"
#include "sdk/android_function_switch_calllback.h"
#include "sdk/android_nbg_common_calllback.h"
#include "sdk/android_reward_ad_nbg_ad_callback.h"
#include "sdk/loom.h"
#include "sdk/nbg_sdk_callback.h"

using namespace engine;
using sdk::Loom;
using sdk::NBGSDKCallback;

namespace {

// A world on a manual clock with its own dispatcher.
struct World {
    // Members are initialised in declaration order: clock has to come before engine, because it
    // reads the pointer from the argument that engine then moves from.
    ManualClock* clock;
    Engine engine;
    Loom* loom;
    // Makes the clock and passes it to the other constructor, which can then keep a raw pointer to
    // it before ownership goes to the engine.
    World() : World(std::make_unique<ManualClock>()) {}
    explicit World(std::unique_ptr<ManualClock> c) : clock(c.get()), engine(std::move(c)) {
        loom = engine.scene().CreateObject("dispatcher")->AddComponent<Loom>();
    }
    void Frame(double dt = 0.02) {
        clock->Advance(dt);
        engine.Frame();
    }
};

}  // namespace

TEST(Loom, ItemsFromEightThreadsRunOnceOnTheMainThreadInOrderPerThread) {
    World w;
    // The component added by World must have made itself the current dispatcher, since the static
    // queue calls below find it that way.
    ASSERT_EQ(Loom::Current(), w.loom);
    constexpr int kThreads = 8, kItems = 2000;
    // One list per producer. The items touch them without a lock, which holds only because they
    // all run on the main thread; offMain counts any that do not.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    const auto mainId = std::this_thread::get_id();
    std::vector<std::thread> producers;
    // Holds the producers in a spin until all eight exist, so that they really queue at the same
    // time.
    std::atomic<bool> go{false};
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            // The index travels as the std::any payload and t is captured by value, so each item
            // carries its own numbers although it runs after the loop has moved on.
            for (int i = 0; i < kItems; ++i)
                Loom::QueueOnMainThread(
                    [&, t](const std::any& p) {
                        if (std::this_thread::get_id() != mainId) ++offMain;
                        seen[t].push_back(std::any_cast<int>(p));
                    },
                    i);
        });
    }
    go = true;
    // Drain while the producers run, then once more after they finish.
    for (int f = 0; f < 50; ++f) w.Frame();
    for (auto& p : producers) p.join();
    // After the joins all 16000 items have been queued, so one more frame must run whatever came
    // in after the last drain.
    w.Frame();
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kItems)) << "thread " << t;
        // Position i holding value i shows that nothing was lost, doubled or swapped within a
        // producer. The order between producers is not checked.
        for (int i = 0; i < kItems; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST(Loom, DelayedItemsWaitForGameTimeAndRunAfterImmediateOnes) {
    World w;
    w.Frame(0.1);
    const float now = engine::Time::time();
    std::vector<std::string> order;
    Loom::QueueOnMainThread([&](const std::any&) { order.push_back("half"); }, {}, 0.5f);
    // A negative delay is due at once but still counts as delayed, so it runs after the immediate
    // item although it was queued before it.
    Loom::QueueOnMainThread([&](const std::any&) { order.push_back("negative"); }, {}, -1.0f);
    Loom::QueueOnMainThread(
        [&](const std::any&) {
            order.push_back("now");
            // Queued during the drain: the next frame, not this one.
            Loom::QueueOnMainThread([&](const std::any&) { order.push_back("queued by an item"); }, {});
        },
        {});
    w.Frame(0.05);
    EXPECT_EQ(order, (std::vector<std::string>{"now", "negative"}));
    w.Frame(0.05);
    EXPECT_EQ(order.back(), "queued by an item");
    // Pausing stops game time: the delayed item keeps waiting.
    w.engine.SetPaused(true);
    // The clock moves 10 x 0.1 = 1 s, twice the delay, and still nothing may run, because the wait
    // is measured in game time.
    for (int i = 0; i < 10; ++i) w.Frame(0.1);
    EXPECT_EQ(order.size(), 3u);
    w.engine.SetPaused(false);
    // Steps up to the due time and expects the item to hold back until then. The 1e-4 absorbs
    // float rounding in the sum of the steps, which might otherwise ask for one frame too many.
    while (engine::Time::time() < now + 0.5f - 1e-4f) {
        EXPECT_EQ(order.size(), 3u);
        w.Frame(0.05);
    }
    // The frame that reached the due time must have run the item itself, not left it for the next
    // one.
    EXPECT_EQ(order.back(), "half");
}

TEST(Loom, ThrowingItemIsLoggedAndTheBatchGoesOn) {
    World w;
    LogCapture log;
    int ran = 0;
    Loom::QueueOnMainThread([&](const std::any&) { ++ran; }, {});
    Loom::QueueOnMainThread([](const std::any&) { throw std::runtime_error("bad item"); }, {});
    Loom::QueueOnMainThread([&](const std::any&) { ++ran; }, {});
    // An int is not a std::exception, so the dispatcher has to catch everything. The 0.01 s delay
    // is shorter than the 0.02 s frame, which makes both delayed items due in the same frame as
    // the immediate ones.
    Loom::QueueOnMainThread([](const std::any&) { throw 7; }, {}, 0.01f);
    Loom::QueueOnMainThread([&](const std::any&) { ++ran; }, {}, 0.01f);
    w.Frame();
    // Two immediate items and one delayed item get through, each queued beside one that throws;
    // the two throws give the two error lines.
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "threw"), 2);
}

TEST(Loom, SwitchedOffDispatcherDropsItemsWithAnError) {
    World w;
    // Deactivating the object is enough to take the dispatcher out of use; it need not be
    // destroyed.
    w.loom->gameObject().SetActive(false);
    EXPECT_EQ(Loom::Current(), nullptr);
    LogCapture log;
    // Joined at once, so the error has been logged before it is counted.
    std::thread([] { Loom::QueueOnMainThread([](const std::any&) {}, {}); }).join();
    EXPECT_EQ(log.Count(LogLevel::Error, "dropped"), 1);
}

// The first use of the dispatcher from a native thread, before the main thread made one: nothing is
// created on that thread and its item is dropped.
TEST(Loom, FirstCallsFromAnotherThreadAreRefusedBeforeAnyDispatcherExists) {
    // A bare engine and not a World, because World would add a dispatcher.
    Engine engine(std::make_unique<ManualClock>());
    const size_t objectsBefore = engine.scene().FindObjectsOfType<Loom>(true).size();
    LogCapture log;
    std::atomic<bool> ran{false};
    // A non-null marker that is never dereferenced: finding null afterwards proves that the thread
    // stored the result of Current().
    Loom* currentThere = reinterpret_cast<Loom*>(1);
    std::thread([&] {
        Loom::Initialize();
        currentThere = Loom::Current();
        Loom::QueueOnMainThread([&](const std::any&) { ran = true; }, {});
        Loom::RunAsync([] {});
    }).join();
    EXPECT_EQ(currentThere, nullptr);
    EXPECT_EQ(engine.scene().FindObjectsOfType<Loom>(true).size(), objectsBefore);
    // One refusal line for the whole sequence of calls on that thread, not one per call.
    EXPECT_EQ(log.Count(LogLevel::Error, "refused off the main thread"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "dropped"), 1);
    // Had the item been kept somewhere, this frame would be its chance to run.
    engine.Frame();
    EXPECT_FALSE(ran);
    while (Loom::ThreadCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Loom, RunAsyncHoldsItsLimit) {
    std::atomic<int> running{0}, peak{0}, done{0};
    std::atomic<bool> release{false};
    // The requests come from a thread of their own because a call beyond the limit may have to
    // wait for a place, and only the test's thread sets release. Made from here, such a wait would
    // never end.
    std::thread caller([&] {
        for (int i = 0; i < 12; ++i) {
            Loom::RunAsync([&] {
                int now = ++running;
                int p = peak.load();
                // Raises peak to now if it is lower. A failed exchange reloads p: with now 5 and p
                // 3, another task storing 6 makes p 6 and the loop ends without lowering it.
                while (now > p && !peak.compare_exchange_weak(p, now)) {
                }
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --running;
                ++done;
                // An exception that left the thread function would end the process. It must be
                // swallowed and the place given back, or ThreadCount() would not return to 0.
                if (done == 5) throw std::runtime_error("dropped by contract");
            });
        }
    });
    while (running < 8) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Eight are running and none can finish yet; the extra 20 ms give a ninth time to start if the
    // limit did not hold.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(peak.load(), 8);
    release = true;
    caller.join();
    while (done < 12 || Loom::ThreadCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LE(peak.load(), 8);
    EXPECT_EQ(Loom::ThreadCount(), 0);
}

TEST(CallbackSlots, OneShotSlotsEmptyAndPersistentOnesStay) {
    int calls = 0;
    NBGSDKCallback::interstitialDoneAction.Set([&] { ++calls; });
    // The first argument of Deliver tells whether the slot is emptied afterwards; those after it
    // go to the action.
    EXPECT_TRUE(NBGSDKCallback::interstitialDoneAction.Deliver(true).ok());
    // Delivering to an empty slot is not an error: it returns ok and calls nothing.
    EXPECT_TRUE(NBGSDKCallback::interstitialDoneAction.Deliver(true).ok());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(NBGSDKCallback::interstitialDoneAction.HasAction());

    std::vector<bool> focus;
    NBGSDKCallback::gameFocusAction.Set([&](bool f) { focus.push_back(f); });
    // The first false keeps the action in the slot, the second is the focus value it receives.
    EXPECT_TRUE(NBGSDKCallback::gameFocusAction.Deliver(false, false).ok());
    EXPECT_TRUE(NBGSDKCallback::gameFocusAction.Deliver(false, true).ok());
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(NBGSDKCallback::gameFocusAction.HasAction());
    // The slots are static and this action refers to a local vector, so it must not outlive the
    // test.
    NBGSDKCallback::gameFocusAction.Clear();

    // Set twice: the last one answers.
    std::string who;
    NBGSDKCallback::rewardResultAction.Set([&](bool) { who = "first"; });
    NBGSDKCallback::rewardResultAction.Set([&](bool) { who = "second"; });
    EXPECT_TRUE(NBGSDKCallback::rewardResultAction.Deliver(true, false).ok());
    EXPECT_EQ(who, "second");
}

TEST(CallbackSlots, ReArmingItsOwnSlotLosesTheNewActionAndThrowsAreContained) {
    int second = 0;
    // The action fills its own slot while it is being delivered. The slot is emptied after the
    // action returns, so the inner one is removed before it can run.
    NBGSDKCallback::initAction.Set([&] { NBGSDKCallback::initAction.Set([&] { ++second; }); });
    EXPECT_TRUE(NBGSDKCallback::initAction.Deliver(true).ok());
    EXPECT_FALSE(NBGSDKCallback::initAction.HasAction());

    LogCapture log;
    NBGSDKCallback::commonAction.Set(
        [](sdk::CommonCallbackCode, std::string) { throw std::runtime_error("x"); });
    sdk::AndroidNBGCommonCalllback common;
    EXPECT_FALSE(common.onCall(12345, "m").ok());  // goes back to the Java caller as an exception
    EXPECT_FALSE(NBGSDKCallback::commonAction.HasAction());
    // The throw is caught in the delivery, logged once and turned into a failed status; the slot
    // is emptied all the same.
    EXPECT_EQ(log.Count(LogLevel::Error, "threw"), 1);
    EXPECT_EQ(second, 0);
}

TEST(CallbackSlots, DirectDeliveriesPassCodesAndKeysAsReceived) {
    int code = 0;
    // The code is read back as a number, because 12345 has no enumerator and must come through the
    // cast unchanged.
    NBGSDKCallback::commonAction.Set(
        [&](sdk::CommonCallbackCode c, std::string) { code = static_cast<int>(c); });
    ASSERT_TRUE(sdk::AndroidNBGCommonCalllback().onCall(12345, "x").ok());
    EXPECT_EQ(code, 12345);
    EXPECT_FALSE(NBGSDKCallback::commonAction.HasAction());

    std::vector<sdk::FunctionType> keys;
    NBGSDKCallback::functionSwitchAction.Set([&](sdk::FunctionType k, bool) { keys.push_back(k); });
    sdk::AndroidFunctionSwitchCalllback sw;
    EXPECT_TRUE(sw.onFunctionSwitchResult("Function_IA", true).ok());
    // A key may also come as its number: "3" arrives as Function_IP. The unknown name below is
    // refused before the action is called, which is why four calls leave three keys.
    EXPECT_TRUE(sw.onFunctionSwitchResult("3", false).ok());
    EXPECT_FALSE(sw.onFunctionSwitchResult("Function_nope", true).ok());
    EXPECT_TRUE(sw.onFunctionSwitchResult("Function_bing", true).ok());
    EXPECT_EQ(keys,
              (std::vector<sdk::FunctionType>{sdk::FunctionType::Function_IA, sdk::FunctionType::Function_IP,
                                              sdk::FunctionType::Function_bing}));
    NBGSDKCallback::functionSwitchAction.Clear();
}

// Stores replace the action while other threads deliver through the slot's keep-its-action form: the
// slot always holds an action, so every delivery runs exactly one whole action, with its values.
TEST(CallbackSlots, StoresAndDeliveriesFromManyThreads) {
    constexpr int kThreads = 8, kRounds = 500;
    std::atomic<int> delivered{0}, wrong{0};
    // Builds an action that checks its own state and its arguments. The tag is copied because the
    // parameter is gone when the action runs. The tags in use go from 0 to 3499, so a negative one
    // would mean a damaged action.
    auto action = [&](int tag) {
        return [&, tag](bool organic, std::string source) {
            if (tag < 0 || !organic || source != "organic") ++wrong;
            ++delivered;
        };
    };
    // Filled before any thread starts, so not even the first delivery can find the slot empty.
    NBGSDKCallback::userSourceAction.Set(action(0));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                // Even threads store and odd ones deliver, which gives 4 x 500 = 2000 deliveries.
                // Passing false keeps the action for the next one.
                if (t % 2 == 0)
                    NBGSDKCallback::userSourceAction.Set(action(t * kRounds + i));
                else
                    ASSERT_TRUE(NBGSDKCallback::userSourceAction.Deliver(false, true, "organic").ok());
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(delivered.load(), kThreads / 2 * kRounds);
    EXPECT_EQ(wrong.load(), 0);
    // The one-shot form empties the slot after its delivery: a second delivery finds nothing.
    EXPECT_TRUE(NBGSDKCallback::userSourceAction.Deliver(true, true, "organic").ok());
    EXPECT_TRUE(NBGSDKCallback::userSourceAction.Deliver(true, true, "organic").ok());
    // Only the first of the two calls above adds to the count, 2000 + 1.
    EXPECT_EQ(delivered.load(), kThreads / 2 * kRounds + 1);
    EXPECT_FALSE(NBGSDKCallback::userSourceAction.HasAction());
}

// A rewarded result queued from the SDK's thread reaches the action the slot holds when the main
// thread drains it, not the one it held when the answer arrived.
TEST(CallbackSlots, TheSlotIsReadWhenTheQueuedStepRuns) {
    World w;
    std::vector<std::string> got;
    NBGSDKCallback::rewardResultAction.Set(
        [&](bool r) { got.push_back(std::string("old ") + (r ? "true" : "false")); });
    // Joined before the slot is changed, so the answer certainly arrived while the old action was
    // still in place.
    std::thread([] { sdk::AndroidRewardADNBGAdCallback().onReward("msg", 0, true); }).join();
    NBGSDKCallback::rewardResultAction.Set(
        [&](bool r) { got.push_back(std::string("new ") + (r ? "true" : "false")); });
    EXPECT_TRUE(got.empty()) << "delivered on the SDK's thread";
    // The queued step runs in this frame and only now looks into the slot, so the result true goes
    // to the new action and the old one is not called.
    w.Frame();
    EXPECT_EQ(got, std::vector<std::string>{"new true"});
    EXPECT_FALSE(NBGSDKCallback::rewardResultAction.HasAction());
}
