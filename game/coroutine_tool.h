#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/time/coroutine.h"
#include "game/delay_pair.h"
#include "game/insertion_ordered_map.h"
#include "game/mono_update_pair.h"
#include "game/tick_update_pair.h"

namespace game {

class SchedulerDriver;

// Scheduler for code that is not a component or must outlive the scene: delayed calls on real time
// since start-up, keyed per-frame callbacks, tick-until-true callbacks and per-frame updates. A plain
// object made on first use; its driver component, on an object that survives scene loads, does the
// work once per frame (SchedulerDriver).
//
// Every table may be changed from inside its own pass: requests made during a pass are either
// deferred by design (starts and stops of keyed callbacks, per-frame update stops) or reached safely
// (callbacks are held by shared pointers while they run, and passes walk by index).
class CoroutineTool {
  public:
    using Callback = std::function<void()>;
    using ParamCallback = std::function<void(const std::any&)>;

    static constexpr const char* kDriverObjectName = "CoroutineTool";

    static CoroutineTool& Instance();
    // Drops the scheduler and its record pool (tests start each case from nothing).
    static void ResetInstance();

    void CallMethodAfterSeconds(ParamCallback callBack, std::any param, float delayTime);
    void CallMethodAfterSeconds(Callback callBack, float delayTime);
    void StartCoroutine(const std::string& key, Callback callBack);
    void StopCoroutine(const std::string& key);
    void StopAllCoroutine();
    // False (logged) for a duplicate key or a missing callback.
    bool StartUpdate(const std::string& key,
                     TickUpdatePair::StopWhenReturnTrueTick stopWhenReturnTrueCallBack,
                     TickUpdatePair::StopCallback callBackWhenStop, std::any param);
    bool StartMonoUpdate(const std::string& key, MonoUpdatePair::MonoUpdateCall update, std::any param1,
                         std::any param2);
    void StopMonoUpdate(const std::string& key);
    bool cheakUpdateKey(const std::string& key) const;
    // Runs an engine waiting routine on the driver, so that it survives scene loads.
    uint64_t StartEngineRoutine(engine::Coroutine routine);

    SchedulerDriver* Driver() const;
    engine::GameObject* DriverObject() const { return DriverObject_.get(); }
    size_t delayedCount() const { return DelayedCalls.size(); }

  private:
    friend class SchedulerDriver;
    CoroutineTool();
    void EnsureDriver();

    InsertionOrderedMap<std::shared_ptr<const Callback>> RunningCallbacks;
    engine::Ref<engine::GameObject> DriverObject_;
    engine::Ref<SchedulerDriver> Driver_;
    std::vector<std::string> PendingStops;
    InsertionOrderedMap<std::shared_ptr<const Callback>> PendingStarts;
    std::vector<std::unique_ptr<DelayPair>> DelayedCalls;
    InsertionOrderedMap<std::shared_ptr<const MonoUpdatePair>> MonoUpdates;
    InsertionOrderedMap<std::shared_ptr<const TickUpdatePair>> TickUpdates;
};

}  // namespace game
