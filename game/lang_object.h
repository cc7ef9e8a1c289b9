#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

// At its first frame shows only the object of the current language index.
class LangObject : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> mLangObjects;
    void Start() override;
};

}  // namespace game
