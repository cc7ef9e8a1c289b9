#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

// A hiding spot: the player inside its trigger volume hides; the spot's meshes fade while it is inside.
class HidingObj : public engine::Component {
  public:
    enum class State { None = 0, Changing = 1, Reversing = 2 };
    // Alpha of the spot's meshes at a full fade.
    static constexpr float kHiddenAlpha = 0.4f;

    float Speed = 1.0f;
    State CurState = State::None;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

    void DoChange(const engine::Color& color);
    void Reverse() { CurState = State::Reversing; }
    // The fade value of the first mesh (0 with none).
    float fade() const;
};

}  // namespace game
