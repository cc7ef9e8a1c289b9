#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A coloured wall: the player who touches it takes its colour.
class ColorChangeObj : public engine::Component {
  public:
    // The walls the player touches now, oldest first; one entry per contact (duplicates allowed).
    static std::vector<engine::Ref<ColorChangeObj>> Atoutched;
    // The newest live entry of Atoutched, or null.
    static ColorChangeObj* Newest();

    engine::Color Color{1};

    void OnCollisionEnter(engine::GameObject& other) override;
    void OnCollisionExit(engine::GameObject& other) override;
};

}  // namespace game
