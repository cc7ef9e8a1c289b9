#include "game/scheduler_driver.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/coroutine_tool.h"

namespace game {

using engine::Log;

namespace {

// Runs one callback; a throw is logged (with `what` naming the record) and reported as false.
template <class Fn>
bool Guarded(const char* what, const std::string& key, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Error("CoroutineTool: ", what, " '", key, "' threw: ", e.what(), "; removed");
    } catch (...) {
        Log::Error("CoroutineTool: ", what, " '", key, "' threw; removed");
    }
    return false;
}

}  // namespace

void SchedulerDriver::Update() {
    CoroutineTool& tool = CoroutineTool::Instance();
    if (tool.Driver() != this) return;  // a stale driver of an earlier engine
    stopCoroutine();
    startCoroutines();
    runKeyed();
    runTicks();
    runMonoUpdates();
    runDelayed();
}

void SchedulerDriver::stopCoroutine() {
    CoroutineTool& tool = CoroutineTool::Instance();
    for (const std::string& key : tool.PendingStops) tool.RunningCallbacks.Remove(key);
    tool.PendingStops.clear();
}

void SchedulerDriver::startCoroutines() {
    CoroutineTool& tool = CoroutineTool::Instance();
    if (tool.PendingStarts.empty()) return;
    for (size_t i = 0; i < tool.PendingStarts.size(); ++i) {
        auto& [key, cb] = tool.PendingStarts.at(i);
        if (tool.RunningCallbacks.Contains(key))
            Log::Error(key);
        else
            tool.RunningCallbacks.Add(key, cb);
    }
    tool.PendingStarts.Clear();
}

void SchedulerDriver::runKeyed() {
    CoroutineTool& tool = CoroutineTool::Instance();
    std::vector<std::string> failed;
    // By index: StopAllCoroutine from a callback empties the table and ends the pass.
    for (size_t i = 0; i < tool.RunningCallbacks.size(); ++i) {
        std::string key = tool.RunningCallbacks.at(i).first;
        std::shared_ptr<const CoroutineTool::Callback> cb = tool.RunningCallbacks.at(i).second;
        if (!Guarded("keyed callback", key, [&] { (*cb)(); })) failed.push_back(key);
    }
    for (const std::string& key : failed) tool.RunningCallbacks.Remove(key);
}

void SchedulerDriver::runTicks() {
    CoroutineTool& tool = CoroutineTool::Instance();
    for (size_t i = 0; i < tool.TickUpdates.size(); ++i) {
        std::shared_ptr<const TickUpdatePair> rec = tool.TickUpdates.at(i).second;
        bool done = false;
        if (!Guarded("tick", rec->Key, [&] {
                if (rec->Tick(rec->Param)) {
                    done = true;
                    rec->CallBackWhenStop(rec->Param);
                }
            }))
            done = true;
        if (done) FinishedTicks.push_back(rec->Key);
    }
    for (const std::string& key : FinishedTicks) tool.TickUpdates.Remove(key);
    FinishedTicks.clear();
}

void SchedulerDriver::runMonoUpdates() {
    CoroutineTool& tool = CoroutineTool::Instance();
    for (size_t i = 0; i < tool.MonoUpdates.size(); ++i) {
        std::string key = tool.MonoUpdates.at(i).first;
        std::shared_ptr<const MonoUpdatePair> rec = tool.MonoUpdates.at(i).second;
        if (!Guarded("per-frame update", key,
                     [&] { rec->Call(rec->Param1, rec->Param2, engine::Time::deltaTime()); }))
            mNeedDeleteMonoUpdate.push_back(key);
    }
    for (const std::string& key : mNeedDeleteMonoUpdate) tool.MonoUpdates.Remove(key);
    mNeedDeleteMonoUpdate.clear();
}

void SchedulerDriver::runDelayed() {
    CoroutineTool& tool = CoroutineTool::Instance();
    // By index and against the current length: calls scheduled by a firing callback are reached in
    // this same walk. Records are owned by unique pointers, so growth of the list moves none of them.
    for (size_t i = 0; i < tool.DelayedCalls.size(); ++i) {
        DelayPair* dp = tool.DelayedCalls[i].get();
        double now = engine::Time::realtimeSinceStartup();
        if (now - dp->StartTime < dp->Delay) continue;
        dp->due_ = true;
        DueCalls.push_back(dp);
        Guarded("delayed call", "", [&] {
            if (dp->ParamCallBack)
                dp->ParamCallBack(dp->Param);
            else if (dp->PlainCallBack)
                dp->PlainCallBack();
        });
    }
    if (DueCalls.empty()) return;
    // One ordered sweep: fired records go to the pool only now, so none is reused within the walk.
    auto& list = tool.DelayedCalls;
    size_t keep = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->due_)
            DelayPair::Return(std::move(list[i]));
        else
            list[keep++] = std::move(list[i]);
    }
    list.resize(keep);
    DueCalls.clear();
}

}  // namespace game
