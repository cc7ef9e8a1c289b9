#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {

// Sends copies of Item (an object carrying an AutoFlyItem) from given points to Target. Landed items
// wait switched off for reuse; the object switches itself off when its last item lands, and its user
// switches it on again before adding items.
class AutoFlyTo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Item;
    engine::Ref<engine::Transform> Target;
    std::function<void()> OnHitTarget;

    void AddItem(engine::vec3 startPos);
    // For later items only.
    void SetTarget(engine::Transform* target) { Target = target; }
    void onFlyEnd(engine::Transform& item);

    size_t parkedCount() const { return parked_.size(); }
    size_t inFlightCount() const { return inFlight_.size(); }

  private:
    std::deque<engine::Ref<engine::GameObject>> parked_;
    std::vector<engine::Ref<engine::GameObject>> inFlight_;
};

}  // namespace ui
