#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ui {

// The in-level display layer of the scene. Not built yet: the HUD issue fills in its marker pools;
// the level load and the start of play already call these operations.
class HudManager : public engine::Component {
  public:
    static engine::Ref<HudManager> Instance;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance.reset();
    }

    void ClearEnemyQuestionMarkEmojis() {}
    void ClearEnemyExclamationMarkEmojis() {}
    void ClearEnemyHuds() {}
    void RemovePlayerHud() {}
    void OnGameStart() {}
};

}  // namespace ui
