/*
 * Takes requests for delayed, keyed and per-frame work and stores them in tables that
 * SchedulerDriver, a friend class, works through. Instance() makes the scheduler on first use and
 * tries on every call to give it a driver. Requests with an empty callback are logged and refused
 * before any table changes.
 */
#include "game/coroutine_tool.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"
#include "game/dont_destroy.h"
#include "game/scheduler_driver.h"

namespace game {

using engine::Log;

namespace {
std::unique_ptr<CoroutineTool>& Slot() {
    static std::unique_ptr<CoroutineTool> slot;
    return slot;
}
}  // namespace

CoroutineTool& CoroutineTool::Instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not reach it.
    if (!slot) slot.reset(new CoroutineTool());
    // Checked on each call, not only at creation: the first call may come before an engine exists,
    // and the driver is then made by a later one.
    slot->EnsureDriver();
    return *slot;
}

void CoroutineTool::ResetInstance() {
    Slot().reset();
    // The pool is a static of its own and would outlive the scheduler. Calls still waiting are
    // destroyed with their table and do not pass through the pool.
    DelayPair::ClearPool();
}

CoroutineTool::CoroutineTool() = default;

SchedulerDriver* CoroutineTool::Driver() const {
    return Driver_.get();
}

void CoroutineTool::EnsureDriver() {
    if (Driver_ || !engine::Engine::HasCurrent()) return;
    engine::GameObject* go = engine::CreateGameObject(kDriverObjectName);
    // Marked now as well as by DontDestroy's first frame: a scene load in this very frame must not
    // take the scheduler with it.
    engine::DontDestroyOnLoad(go);
    go->AddComponent<DontDestroy>();
    DriverObject_ = go;
    Driver_ = go->AddComponent<SchedulerDriver>();
}

void CoroutineTool::CallMethodAfterSeconds(ParamCallback callBack, std::any param, float delayTime) {
    if (!callBack) {
        Log::Error("CoroutineTool.CallMethodAfterSeconds: empty callback refused");
        return;
    }
    std::unique_ptr<DelayPair> dp = DelayPair::Get();
    dp->ParamCallBack = std::move(callBack);
    dp->PlainCallBack = nullptr;
    dp->Param = std::move(param);
    // A reused record still holds its last Delay and StartTime, since Return() clears only the
    // callbacks, the parameter and the due flag. Both must be written for every request.
    dp->Delay = delayTime;
    dp->StartTime = engine::Time::realtimeSinceStartup();
    DelayedCalls.push_back(std::move(dp));
}

void CoroutineTool::CallMethodAfterSeconds(Callback callBack, float delayTime) {
    if (!callBack) {
        Log::Error("CoroutineTool.CallMethodAfterSeconds: empty callback refused");
        return;
    }
    std::unique_ptr<DelayPair> dp = DelayPair::Get();
    // Just one of the two callbacks is set in a record; the other is emptied along with the
    // parameter.
    dp->ParamCallBack = nullptr;
    dp->PlainCallBack = std::move(callBack);
    dp->Param.reset();
    dp->Delay = delayTime;
    dp->StartTime = engine::Time::realtimeSinceStartup();
    DelayedCalls.push_back(std::move(dp));
}

void CoroutineTool::StartCoroutine(const std::string& key, Callback callBack) {
    if (!callBack) {
        Log::Error("CoroutineTool.StartCoroutine: empty callback for '", key, "' refused");
        return;
    }
    // The start waits in PendingStarts, so a running callback can ask for one without changing
    // RunningCallbacks during its pass.
    PendingStarts.Set(key, std::make_shared<const Callback>(std::move(callBack)));
}

void CoroutineTool::StopCoroutine(const std::string& key) {
    PendingStops.push_back(key);
}

void CoroutineTool::StopAllCoroutine() {
    // Unlike StopCoroutine, this acts at once and on the running table alone; starts still waiting
    // in PendingStarts are kept.
    RunningCallbacks.Clear();
}

bool CoroutineTool::StartUpdate(const std::string& key, TickUpdatePair::StopWhenReturnTrueTick tick,
                                TickUpdatePair::StopCallback whenStop, std::any param) {
    if (!tick || !whenStop) {
        Log::Error("CoroutineTool.StartUpdate: '", key, "' needs a tick and a stop callback; refused");
        return false;
    }
    // The first registration wins: a second start under the same key leaves the running record,
    // its tick and its parameter untouched.
    if (TickUpdates.Contains(key)) {
        Log::Error("CoroutineTool.StartUpdate: duplicate key '", key, "' refused");
        return false;
    }
    auto rec = std::make_shared<TickUpdatePair>();
    rec->Key = key;
    rec->Tick = std::move(tick);
    rec->CallBackWhenStop = std::move(whenStop);
    rec->Param = std::move(param);
    TickUpdates.Add(key, std::move(rec));
    return true;
}

bool CoroutineTool::StartMonoUpdate(const std::string& key, MonoUpdatePair::MonoUpdateCall update,
                                    std::any param1, std::any param2) {
    if (!update) {
        Log::Error("CoroutineTool.StartMonoUpdate: empty update for '", key, "' refused");
        return false;
    }
    if (MonoUpdates.Contains(key)) {
        Log::Error("CoroutineTool.StartMonoUpdate: duplicate key '", key, "' refused");
        return false;
    }
    MonoUpdates.Add(key, std::make_shared<const MonoUpdatePair>(
                             MonoUpdatePair{std::move(update), std::move(param1), std::move(param2)}));
    return true;
}

void CoroutineTool::StopMonoUpdate(const std::string& key) {
    // This only queues the key. Until the entry is taken out of MonoUpdates, cheakUpdateKey still
    // returns true and a new StartMonoUpdate under that key is refused.
    if (SchedulerDriver* d = Driver_.get()) d->mNeedDeleteMonoUpdate.push_back(key);
}

bool CoroutineTool::cheakUpdateKey(const std::string& key) const {
    return MonoUpdates.Contains(key);
}

uint64_t CoroutineTool::StartEngineRoutine(engine::Coroutine routine) {
    SchedulerDriver* d = Driver_.get();
    if (!d) {
        Log::Error("CoroutineTool.StartEngineRoutine: no driver object");
        return 0;
    }
    return d->StartCoroutine(std::move(routine));
}

}  // namespace game
