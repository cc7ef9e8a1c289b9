#pragma once
#include <deque>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/game_object.h"

namespace ui {

// The in-level display layer of the scene: the player's health bar, a bar over every guard, question
// and exclamation marks over alerted guards, and coin tips over the player. Bars and marks are pooled
// per kind: a marker is either in use (in exactly one map entry, or the player's bar, and switched on)
// or queued in its pool (switched off). Every marker is a child of this node, placed each frame at its
// owner's screen point in pixels, so the node's canvas measures one unit per pixel from its lower-left
// corner (markers anchor at (0, 0)).
class HudManager : public engine::Component {
  public:
    using MarkerMap = std::unordered_map<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>;
    using Pool = std::deque<engine::Ref<engine::GameObject>>;

    // The bars' fill image and the coin tip's sign (the coin counter's change text uses the same sign).
    static constexpr const char* kFillImageName = "Fill";
    static constexpr const char* kMoneyTipPrefix = "+";
    static constexpr float kMoneyTipPeriod = 0.5f;
    // Guard markers sit this far above the guard's pivot, in world units.
    static constexpr float kEnemyMarkHeight = 2.0f;

    static engine::Ref<HudManager> Instance;

    engine::TemplateRef PlayerHudTemp;
    engine::TemplateRef EnemyHudTemp;
    engine::TemplateRef EnemyQuestionMarkEmojiTemp;
    engine::TemplateRef EnemyExclamationMarkEmojiTemp;
    engine::TemplateRef MoneyTipTemp;

    Pool PlayerHudPool;
    Pool EnemyHudPool;
    Pool EnemyQuestionMarkEmojiPool;
    Pool EnemyExclamationMarkEmojiPool;

    engine::Ref<engine::GameObject> mPlayerHud;
    engine::Ref<engine::GameObject> mPlayer;
    MarkerMap mEnemyHuds;
    MarkerMap mQuestionMarks;
    MarkerMap mExclamationMarks;
    float mMoneyTipTimer = 0;

    void Awake() override;
    void OnDestroy() override;
    // Placement runs after the camera has moved in Update.
    void LateUpdate() override;

    void AddPlayerHud(engine::GameObject& player);
    void RemovePlayerHud();
    void UpdatePlayerHud(float v);

    void AddEnemyHud(engine::GameObject& enemy);
    void RemoveEnemyHud(engine::GameObject& enemy);
    void UpdateEnemyHud(engine::GameObject& enemy, float v);
    void ClearEnemyHuds();

    void AddEnemyQuestionMarkEmoji(engine::GameObject& enemy);
    void RemoveQuestionMarkEmoji(engine::GameObject& enemy);
    void ClearEnemyQuestionMarkEmojis();

    void AddEnemyExclamationMarkEmoji(engine::GameObject& enemy);
    void RemoveExclamationMarkEmoji(engine::GameObject& enemy);
    void ClearEnemyExclamationMarkEmojis();

    void OnGameStart();
    void ResetMoneyCountTime() { mMoneyTipTimer = 0; }
    void AddMoneyTip(int num);

  private:
    // A switched-on marker from the pool, or a new one from the template; null (logged) without one.
    engine::GameObject* takeMarker(Pool& pool, const engine::TemplateRef& temp, bool isBar);
    static void release(Pool& pool, engine::GameObject* marker);
    void addMark(MarkerMap& map, Pool& pool, const engine::TemplateRef& temp, engine::GameObject& enemy);
    static void removeFrom(MarkerMap& map, Pool& pool, engine::GameObject& enemy);
    static void clear(MarkerMap& map, Pool& pool);
    static void updateBar(engine::GameObject* bar, float v);
    static void place(engine::GameObject& marker, const engine::vec3& world);
    static void placeAll(const MarkerMap& map);
};

}  // namespace ui
