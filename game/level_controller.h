#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/transform.h"

namespace game {

class DoorSwitchGroup;
class VirtualCamera;

// Root component of every level template: spawns the player model of the worn skin when the level
// comes to life, lets the weapon points choose on its first frame, and holds the level's kind,
// ammunition counts, door switches, the play-started flag and the level shake.
class LevelController : public engine::Component {
  public:
    enum class LevelType { Normal = 0, Hostage = 1, Kill = 2, Key = 3 };

    static constexpr float kShakeInterval = 0.03f;
    static constexpr int kShakeMoves = 9;
    static constexpr float kShakeAmplitude = 0.3f;

    static engine::Ref<LevelController> Instance;

    bool IsGameStart = false;
    engine::Ref<engine::Transform> SkinPoint;
    int KnifeNum = 0;
    int GunNum = 0;
    int RifleNum = 0;
    std::vector<engine::Ref<DoorSwitchGroup>> DoorSwitchs;
    engine::vec3 mShakeOrigin{0};
    int mShakeStep = 0;
    bool mShaking = false;
    float mShakeTimer = 0;
    LevelType type = LevelType::Normal;

    void Awake() override;
    void Start() override;
    void Update() override { shakeStep(); }
    void FixedUpdate() override { shakeStep(); }
    void OnDestroy() override;

    void StartGame();
    void ResetConfig();
    void OnAgentUpgrade();
    void Shake();

    // The virtual camera of the scene's follow-camera rig, which follows each spawned player; null
    // when the scene has none.
    static VirtualCamera* FollowRigCamera();

    // The spawned player model, or null.
    engine::GameObject* player() const { return player_.get(); }

  private:
    void spawnPlayer();
    void shakeStep();
    engine::Ref<engine::GameObject> player_;
};

}  // namespace game

template <>
struct engine::EnumNames<game::LevelController::LevelType> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Normal", 0}, {"Hostage", 1}, {"Kill", 2}, {"Key", 3}};
        return t;
    }
};
