#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

// The scene component that owns play: it starts the game once the publisher SDK has answered and
// loads levels. A level is one object made from a level template; it lives until the next LoadLevel.
class GameManager : public engine::Component {
  public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kDefaultMaxLevel = 8;

    static engine::Ref<GameManager> Instance;

    int CurMaxLevel = kDefaultMaxLevel;
    bool IsMMOUser = false;
    engine::Ref<engine::GameObject> mCurLevel;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Loads level number `level` (from 1): template ((level - 1) mod CurMaxLevel) + 1.
    void LoadLevel(int level);
    void ToNext();
    void InitMMO();
    void UpdateDiamond(int pDiamond);
    void WatchAd();
    void LogRobuxEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue);

    // The template number LoadLevel uses for `level`; both inputs are corrected (and logged) when
    // below 1.
    static int TemplateNumber(int level, int maxLevel);

  private:
    void startUp();
};

}  // namespace game
