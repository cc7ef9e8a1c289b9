/*
 * Runs a coin through a cycle of drop, attraction, pickup and reuse. CreateDropItem takes coins
 * from the static Pool or instantiates them, throws them outward and starts a delay, after which
 * FixedUpdate pulls them towards a player within range. A collision with the player pays out and
 * sends the coin back to Pool through ReturnToPool, which must undo the per-drop state because the
 * same object is dropped again later.
 */
#include "game/scene_money_drop_item.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/level_names.h"
#include "game/level_services.h"
#include "game/player_controller.h"
#include "game/player_data.h"

namespace game {

using engine::vec3;

int SceneMoneyDropItem::CurGot = 0;
std::deque<engine::Ref<engine::GameObject>> SceneMoneyDropItem::Pool;

namespace {

// Entries are popped as they are examined, so dead ones are discarded for good; null means that
// the caller has to instantiate.
engine::GameObject* TakeFromPool() {
    while (!SceneMoneyDropItem::Pool.empty()) {
        engine::Ref<engine::GameObject> coin = SceneMoneyDropItem::Pool.front();
        SceneMoneyDropItem::Pool.pop_front();
        if (coin) return coin.get();  // coins destroyed by a scene load leave dead entries
    }
    return nullptr;
}

}  // namespace

void SceneMoneyDropItem::CreateDropItem(const vec3& position, int num) {
    // The template is loaded by path once; the resource cache keeps it.
    const engine::Template* temp = engine::Resources::Load(level_names::kCoinPath);
    for (int i = 0; i < num; ++i) {
        engine::GameObject* coin = TakeFromPool();
        if (coin) {
            coin->SetActive(true);
        } else {
            // A missing template ends the drop only once the pool runs dry: asking for 5 with 2
            // live pooled coins still drops 2.
            if (!temp) break;
            coin = engine::Instantiate(*temp);
            if (!coin) break;
        }
        SceneMoneyDropItem* item = coin->GetComponent<SceneMoneyDropItem>();
        auto* body = coin->GetComponent<engine::Rigidbody>();
        if (body)
            body->SetPosition(position);
        else
            coin->transform().SetPosition(position);
        const float angle = engine::Random::Global().Range(0.0f, 360.0f);
        // Turning forward about the up axis keeps the burst level: the angle picks the heading,
        // the speed stays 8.
        const vec3 v =
            engine::math::AngleAxis(angle, engine::math::Up()) * engine::math::Forward() * kBurstSpeed;
        if (body)
            body->SetVelocity(v);
        else
            engine::Log::Error("coin '", coin->name(), "' has no Rigidbody");
        if (item)
            item->StartPlay();
        else
            engine::Log::Error("coin '", coin->name(), "' has no SceneMoneyDropItem");
    }
    level_services::ResetMoneyCountTime();
}

void SceneMoneyDropItem::StartPlay() {
    Invoke("play", kAttractDelay);
}

void SceneMoneyDropItem::FixedUpdate() {
    if (!mIsPlaying) return;
    PlayerController* player = level_services::Player();
    if (!player) return;
    // Aims one up vector above the player's position, and the Distance test measures to that
    // raised point.
    const vec3 v = player->transform().position() + engine::math::Up() - transform().position();
    if (glm::length(v) > Distance) return;
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetVelocity(body->velocity() + engine::math::Normalize(v) * FlySpeed);
}

void SceneMoneyDropItem::OnCollisionEnter(engine::GameObject& other) {
    if (!level_services::IsPlayerNode(other)) return;
    engine::Log::Debug("coin picked up: +", Num);
    PlayerData& data = PlayerData::Instance();
    data.SetCurGold(engine::SaturatingAdd(data.CurGold(), Num));
    CurGot += Num;
    level_services::RefreshGameUI();
    ReturnToPool();
}

void SceneMoneyDropItem::ReturnToPool() {
    transform().SetParent(nullptr);
    gameObject().SetActive(false);
    // Left set, this would let FixedUpdate attract a reused coin before its new delay ended.
    mIsPlaying = false;
    // A coin pooled before its delay ran out would otherwise turn attracted early once reused.
    CancelInvoke("play");
    Pool.emplace_back(&gameObject());
}

}  // namespace game
