#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class DelayPair;

// The scheduler's per-frame step, in this order: pending stops, pending starts, keyed callbacks,
// tick-until-true callbacks, per-frame updates, due delayed calls. A callback that throws is logged
// and its record removed; the pass goes on.
class SchedulerDriver : public engine::Component {
  public:
    void Update() override;

    // Per-frame updates to remove after the next update pass.
    std::vector<std::string> mNeedDeleteMonoUpdate;

  private:
    void stopCoroutine();
    void startCoroutines();
    void runKeyed();
    void runTicks();
    void runMonoUpdates();
    void runDelayed();

    std::vector<DelayPair*> DueCalls;
    std::vector<std::string> FinishedTicks;
};

}  // namespace game
