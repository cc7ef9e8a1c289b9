#pragma once
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// A hiding spot: the player inside its trigger volume hides; the spot's meshes fade while it is inside.
// The fade shows twice in each mesh's drawn colour: its opacity drops, and its own colour gives way to
// the tint (the hiding player's colour) in step with it.
class HidingObj : public engine::Component {
  public:
    enum class State { None = 0, Changing = 1, Reversing = 2 };
    // Alpha of the spot's meshes at a full fade.
    static constexpr float kHiddenAlpha = 0.4f;
    // Share of the tint in a mesh's colour at a full fade; the rest keeps the spot recognisable.
    static constexpr float kTintShare = 0.7f;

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

  private:
    // The colour each mesh has when the spot comes to life, before any tint.
    engine::Color ownColour(engine::MeshRenderer& r);
    void writeFade(engine::MeshRenderer& r, engine::Material& m, float v);
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Color>> ownColours_;
};

}  // namespace game
