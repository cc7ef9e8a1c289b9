#pragma once
#include <deque>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A coin dropped by a killed guard. Coins live at the top of the scene, not in a level: one left lying
// stays after the next level loads. Picked-up coins wait switched off in the pool for the next drop.
class SceneMoneyDropItem : public engine::Component {
  public:
    static constexpr float kBurstSpeed = 8.0f;
    static constexpr float kAttractDelay = 0.4f;

    int Num = 5;
    float Distance = 7.0f;
    float FlySpeed = 20.0f;
    bool mIsPlaying = false;

    // Coins picked up since the display last showed them (read and reset by the display).
    static int CurGot;
    static std::deque<engine::Ref<engine::GameObject>> Pool;

    // Drops `num` coins at a world point, reusing pooled coins first.
    static void CreateDropItem(const engine::vec3& position, int num);

    // Attraction starts 0.4 s of game time later.
    void StartPlay();
    // Switches the coin off and queues it for reuse (picked up, or cleared with its level).
    void ReturnToPool();
    void play() { mIsPlaying = true; }

    void FixedUpdate() override;
    void OnCollisionEnter(engine::GameObject& other) override;
};

}  // namespace game
