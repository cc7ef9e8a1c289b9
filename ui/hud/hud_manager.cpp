/*
 * Keeps pooled screen markers attached to moving world objects. The Add calls take a marker from
 * its pool or clone one, record it against its owner and place it; the Remove and Clear calls
 * switch it off and queue it again. LateUpdate then re-projects the recorded markers through the
 * main camera and, on a timer, turns collected coins into a tip. Bars also carry a fill amount and
 * a colour flash, which marks do not use here.
 */
#include "ui/hud/hud_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/player_controller.h"
#include "game/scene_money_drop_item.h"
#include "ui/widgets/base_anim.h"
#include "ui/widgets/color_anim.h"

namespace ui {

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::vec3;

engine::Ref<HudManager> HudManager::Instance;

namespace {

// Searches depth first: a child is tested before its own descendants, and those before its next
// sibling. The root's own name is not tested, and null means no match.
engine::Transform* FindByName(engine::Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* c = root.GetChild(i);
        if (c->gameObject().name() == name) return c;
        if (engine::Transform* deeper = FindByName(*c, name)) return deeper;
    }
    return nullptr;
}

engine::Image* FillImage(GameObject& bar) {
    engine::Transform* t = FindByName(bar.transform(), HudManager::kFillImageName);
    engine::Image* img = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!img)
        Log::Error("HudManager: the bar '", bar.name(), "' has no image named '", HudManager::kFillImageName,
                   "'");
    return img;
}

// A bar taken into use starts still and opaque, whatever its flash left behind.
void freshen(GameObject& bar) {
    // The animations stop before the alpha is restored, since one still running could write its
    // own colour over it.
    for (BaseAnim* a : bar.GetComponentsInChildren<BaseAnim>(true)) a->Stop();
    for (engine::Image* img : bar.GetComponentsInChildren<engine::Image>(true)) {
        engine::Color c = img->color();
        c.a = 1;
        img->SetColor(c);
    }
}

vec3 MarkPoint(const GameObject& enemy) {
    return enemy.transform().position() + vec3(0, HudManager::kEnemyMarkHeight, 0);
}

}  // namespace

void HudManager::Awake() {
    Instance = this;
    PlayerHudPool.clear();
    EnemyHudPool.clear();
    EnemyQuestionMarkEmojiPool.clear();
    EnemyExclamationMarkEmojiPool.clear();
}

void HudManager::OnDestroy() {
    // If another manager has already taken over Instance, destroying this one must leave that
    // reference alone.
    if (Instance == this) Instance.reset();
}

void HudManager::place(GameObject& marker, const vec3& world) {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera there is nothing to project with, so the marker keeps its last
    // position.
    if (!cam) return;
    const vec3 screen = cam->WorldToScreenPoint(world);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&marker.transform()))
        rect->SetAnchoredPosition({screen.x, screen.y});
    else
        marker.transform().SetLocalPosition({screen.x, screen.y, 0});
}

void HudManager::placeAll(const MarkerMap& map) {
    for (const auto& [owner, marker] : map) {
        GameObject* o = owner.get();
        GameObject* m = marker.get();
        // Either side may have been destroyed while the entry is still in the map, so both are
        // checked before use.
        if (o && m) place(*m, MarkPoint(*o));
    }
}

void HudManager::LateUpdate() {
    // The player's bar follows the player's own position; the height offset of MarkPoint applies
    // to enemies alone.
    if (GameObject* bar = mPlayerHud.get())
        if (GameObject* player = mPlayer.get()) place(*bar, player->transform().position());
    placeAll(mEnemyHuds);
    placeAll(mQuestionMarks);
    placeAll(mExclamationMarks);

    mMoneyTipTimer += engine::Time::deltaTime();
    if (mMoneyTipTimer >= kMoneyTipPeriod) {
        // Subtracting the period instead of zeroing keeps the overshoot: a timer at 0.52 restarts
        // at 0.02, so the tips do not drift later with the frame rate.
        mMoneyTipTimer -= kMoneyTipPeriod;
        // Whatever has gathered since the last check becomes one tip, and the reset keeps it from
        // being shown twice. With nothing gathered, the period passes without a tip.
        if (game::SceneMoneyDropItem::CurGot > 0) {
            AddMoneyTip(game::SceneMoneyDropItem::CurGot);
            game::SceneMoneyDropItem::CurGot = 0;
        }
    }
}

GameObject* HudManager::takeMarker(Pool& pool, const engine::TemplateRef& temp, bool isBar) {
    GameObject* marker = nullptr;
    // Queued markers that have been destroyed come back as null and are discarded on the way to a
    // live one.
    while (!marker && !pool.empty()) {
        marker = pool.front().get();
        pool.pop_front();
    }
    if (marker) {
        // A reused bar still has the fill of its previous owner, so it is set back to full. A
        // fresh clone keeps the fill its template has.
        if (isBar)
            if (engine::Image* fill = FillImage(*marker)) fill->SetFillAmount(1);
    } else {
        const engine::Template* t = temp.get();
        if (!t) {
            Log::Error("HudManager on ", name(), ": no marker template '", temp.path(), "'");
            return nullptr;
        }
        marker = engine::Instantiate(*t, &transform(), false);
        if (!marker) return nullptr;
    }
    marker->SetActive(true);
    return marker;
}

// Queues at the back while takeMarker takes from the front, so the marker that has rested longest
// is reused first. The caller must also drop its own reference, or the marker would be both in use
// and queued.
void HudManager::release(Pool& pool, GameObject* marker) {
    if (!marker) return;
    marker->SetActive(false);
    pool.push_back(Ref<GameObject>(marker));
}

void HudManager::AddPlayerHud(GameObject& player) {
    GameObject* bar = takeMarker(PlayerHudPool, PlayerHudTemp, true);
    if (!bar) return;
    freshen(*bar);
    // A bar still in use (a second add without a remove) returns to its pool, so no bar is lost.
    if (GameObject* old = mPlayerHud.get(); old && old != bar) release(PlayerHudPool, old);
    mPlayerHud = bar;
    mPlayer = &player;
    // Placed at once, so the bar does not wait at its previous spot for the next LateUpdate.
    place(*bar, player.transform().position());
}

void HudManager::RemovePlayerHud() {
    // A null bar is ignored by release, so calling this without a bar just clears the two
    // references.
    release(PlayerHudPool, mPlayerHud.get());
    mPlayerHud.reset();
    mPlayer.reset();
}

void HudManager::updateBar(GameObject* bar, float v) {
    if (!bar) return;
    if (engine::Image* fill = FillImage(*bar)) fill->SetFillAmount(v);
    // The flash plays on any update, whether the value rose, fell or stayed the same.
    for (ColorAnim* a : bar->GetComponentsInChildren<ColorAnim>(true)) a->Play();
}

void HudManager::UpdatePlayerHud(float v) {
    if (!mPlayerHud) {
        Log::Error("HudManager.UpdatePlayerHud: the player has no bar");
        return;
    }
    updateBar(mPlayerHud.get(), v);
}

void HudManager::AddEnemyHud(GameObject& enemy) {
    const Ref<GameObject> key(&enemy);
    // An entry whose bar has been destroyed does not count as having one; it falls through and is
    // overwritten with the new bar below.
    if (auto it = mEnemyHuds.find(key); it != mEnemyHuds.end() && it->second) {
        Log::Warning("HudManager.AddEnemyHud: '", enemy.name(), "' already has a bar; it is kept");
        return;
    }
    GameObject* bar = takeMarker(EnemyHudPool, EnemyHudTemp, true);
    if (!bar) return;
    freshen(*bar);
    mEnemyHuds[key] = bar;
    place(*bar, MarkPoint(enemy));
}

void HudManager::removeFrom(MarkerMap& map, Pool& pool, GameObject& enemy) {
    auto it = map.find(Ref<GameObject>(&enemy));
    if (it == map.end()) return;
    // The marker is released before the erase, because erasing destroys the reference that the
    // iterator points to.
    release(pool, it->second.get());
    map.erase(it);
}

void HudManager::RemoveEnemyHud(GameObject& enemy) {
    removeFrom(mEnemyHuds, EnemyHudPool, enemy);
}

void HudManager::UpdateEnemyHud(GameObject& enemy, float v) {
    auto it = mEnemyHuds.find(Ref<GameObject>(&enemy));
    // An enemy without a bar is passed over silently, unlike the player's update, which logs an
    // error.
    if (it != mEnemyHuds.end()) updateBar(it->second.get(), v);
}

void HudManager::clear(MarkerMap& map, Pool& pool) {
    // Owners are not looked at, so markers whose enemy has already been destroyed return to the
    // pool as well.
    for (auto& [owner, marker] : map) release(pool, marker.get());
    map.clear();
}

void HudManager::ClearEnemyHuds() {
    clear(mEnemyHuds, EnemyHudPool);
}

// Adding a mark twice is not an error: the existing one is switched on and moved to the enemy, so
// an enemy has at most one mark per map.
void HudManager::addMark(MarkerMap& map, Pool& pool, const engine::TemplateRef& temp, GameObject& enemy) {
    const Ref<GameObject> key(&enemy);
    if (auto it = map.find(key); it != map.end()) {
        if (GameObject* mark = it->second.get()) {
            mark->SetActive(true);
            place(*mark, MarkPoint(enemy));
            return;
        }
        // The recorded mark has been destroyed. Its entry goes first, so no dead entry remains if
        // taking a new marker fails.
        map.erase(it);
    }
    GameObject* mark = takeMarker(pool, temp, false);
    if (!mark) return;
    map[key] = mark;
    place(*mark, MarkPoint(enemy));
}

void HudManager::AddEnemyQuestionMarkEmoji(GameObject& enemy) {
    addMark(mQuestionMarks, EnemyQuestionMarkEmojiPool, EnemyQuestionMarkEmojiTemp, enemy);
}

void HudManager::RemoveQuestionMarkEmoji(GameObject& enemy) {
    removeFrom(mQuestionMarks, EnemyQuestionMarkEmojiPool, enemy);
}

void HudManager::ClearEnemyQuestionMarkEmojis() {
    clear(mQuestionMarks, EnemyQuestionMarkEmojiPool);
}

void HudManager::AddEnemyExclamationMarkEmoji(GameObject& enemy) {
    addMark(mExclamationMarks, EnemyExclamationMarkEmojiPool, EnemyExclamationMarkEmojiTemp, enemy);
}

void HudManager::RemoveExclamationMarkEmoji(GameObject& enemy) {
    removeFrom(mExclamationMarks, EnemyExclamationMarkEmojiPool, enemy);
}

void HudManager::ClearEnemyExclamationMarkEmojis() {
    clear(mExclamationMarks, EnemyExclamationMarkEmojiPool);
}

// Flashes the bars present at this moment; a bar added later is not included.
void HudManager::OnGameStart() {
    if (GameObject* bar = mPlayerHud.get())
        for (ColorAnim* a : bar->GetComponentsInChildren<ColorAnim>(true)) a->Play();
    else
        Log::Error("HudManager.OnGameStart: the player has no bar");
    for (auto& [owner, marker] : mEnemyHuds)
        if (GameObject* bar = marker.get())
            for (ColorAnim* a : bar->GetComponentsInChildren<ColorAnim>(true)) a->Play();
}

void HudManager::AddMoneyTip(int num) {
    const engine::Template* t = MoneyTipTemp.get();
    if (!t) {
        Log::Error("HudManager on ", name(), ": no coin tip template '", MoneyTipTemp.path(), "'");
        return;
    }
    // Tips are cloned afresh and not recorded in a pool or map, so LateUpdate does not move them:
    // a tip stays where it is first placed, apart from anything its own components do.
    GameObject* tip = engine::Instantiate(*t, &transform(), false);
    if (!tip) return;
    tip->SetActive(true);
    if (engine::Text* text = tip->GetComponentInChildren<engine::Text>(true))
        text->SetText(std::string(kMoneyTipPrefix) + std::to_string(num));
    else
        Log::Error("HudManager: the coin tip '", tip->name(), "' has no text");
    // The position comes from the player controller rather than mPlayer, so a tip can be placed
    // even when the player has no bar.
    if (game::PlayerController* player = game::PlayerController::Instance.get())
        place(*tip, player->transform().position());
}

}  // namespace ui
