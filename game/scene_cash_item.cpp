#include "game/scene_cash_item.h"

#include <cmath>

#include "engine/core/saturating.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/level_services.h"
#include "game/player_data.h"

namespace game {

using engine::vec3;

void SceneCashItem::OnTriggerEnter(engine::GameObject& other) {
    if (mFlying || !level_services::IsPlayerNode(other)) return;
    mFlying = true;
    mFlyStartTime = engine::Time::realtimeSinceStartup();
    mStartPos = transform().position();
    mStartScale = transform().localScale();
    PlayerData& data = PlayerData::Instance();
    data.SetCurGold(engine::SaturatingAdd(data.CurGold(), Num));
    level_services::RefreshGameUI();
}

// The point of the camera ray through the coin icon at the bundle's depth along world forward. With
// no in-level screen or camera the bundle shrinks where it was touched.
vec3 SceneCashItem::goal() const {
    const std::optional<engine::vec2> icon = level_services::CoinIconAnchoredPosition();
    engine::Camera* cam = engine::Camera::main();
    if (!icon || !cam) return mStartPos;
    const engine::vec2 screen(icon->x + static_cast<float>(engine::Screen::width()),
                              icon->y + static_cast<float>(engine::Screen::height()));
    const engine::ScreenRay ray = cam->ScreenPointToRay(screen);
    const vec3 here = transform().position();
    const vec3 camPos = cam->transform().position();
    // A ray almost level with world forward's normal plane has no usable depth to divide by.
    if (std::fabs(ray.direction.z) < 1e-4f) return ray.GetPoint(engine::math::Distance(camPos, here));
    return ray.GetPoint((here.z - camPos.z) / ray.direction.z);
}

void SceneCashItem::Update() {
    if (!mFlying) return;
    const float elapsed = engine::Time::realtimeSinceStartup() - mFlyStartTime;
    const float t = Duration > 0 ? engine::math::Clamp01(elapsed / Duration) : 1.0f;
    transform().SetPosition(mStartPos + (goal() - mStartPos) * t);
    transform().SetLocalScale(mStartScale + (TargetScale - mStartScale) * t);
    if (elapsed >= Duration) {
        mFlying = false;
        gameObject().SetActive(false);
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
