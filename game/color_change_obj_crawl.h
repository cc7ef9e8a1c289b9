#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A low passage: the player inside its trigger volume crawls, tinted with the zone's colour.
class ColorChangeObjCrawl : public engine::Component {
  public:
    // The zones the player is inside now, oldest first; one entry per contact (duplicates allowed).
    static std::vector<engine::Ref<ColorChangeObjCrawl>> Atoutched;
    // The newest live entry of Atoutched, or null.
    static ColorChangeObjCrawl* Newest();

    engine::Color OringinColor{1};

    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;
};

}  // namespace game
