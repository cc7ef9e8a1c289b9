/*
 * Follows weapon points, dropped coins and cash bundles from being placed to being collected, on
 * the same headless world as the other level object tests. Weapon points gather in a static list;
 * RandomWeapon settles their types, loads their models and empties the list, and a pickup then
 * adds ammunition to the level and reports the weapon to the bridge. What is unlocked depends on
 * the agent level held by the AgentManager singleton, so tests that draw or pick up weapons set it
 * first. Coins are reused through a static pool. Gold is kept in the PlayerData singleton, so
 * tests compare it with a value read beforehand.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/player_data.h"
#include "game/scene_cash_item.h"
#include "game/scene_prop_go.h"
#include "tests/game/levels/level_world.h"

namespace {

using engine::GameObject;
using engine::vec3;
using game::LevelController;
using game::ScenePropItem;
using game::WeaponType;

// Character levels at which the stored configuration unlocks nothing, the knife, the gun, the rifle.
constexpr int kNoneLevel = 0, kKnifeLevel = 1, kGunLevel = 3, kRifleLevel = 5;

class Pickups : public leveltest::LevelWorld {
  protected:
    // The fields are filled in after the component is added, so a point is ready only when this
    // returns. Its model appears later, through RandomWeapon or Load.
    ScenePropItem* Point(const vec3& at, bool first = false, WeaponType templ = WeaponType::Empty) {
        GameObject* go = scene().CreateObject("WeaponPoint");
        go->transform().SetPosition(at);
        auto* p = go->AddComponent<ScenePropItem>();
        p->IsFirst = first;
        p->Type = templ;
        return p;
    }
    // The weapon model is the point's only child, so the first child's name identifies it. A point
    // without a model gives an empty string, which matches the name listed for Empty.
    static std::string ModelName(const ScenePropItem& p) {
        return p.transform().childCount() ? p.transform().GetChild(0)->name() : "";
    }
    game::AgentManager& agents = game::AgentManager::Instance();
};

TEST_F(Pickups, WeaponChoiceFollowsTheUnlockedWeapons) {
    struct Case {
        int agentLevel;
        WeaponType first;
        // The count includes Empty: with the gun unlocked, a point may become Empty, Knife or Gun,
        // which makes 3.
        int kinds;  // other points draw from Empty up to kinds - 1
    };
    const Case cases[] = {{kKnifeLevel, WeaponType::Knife, 2},
                          {kGunLevel, WeaponType::Gun, 3},
                          {kRifleLevel, WeaponType::Rifle, 4}};
    // Indexed by the numeric value of WeaponType, so the order must follow the enum.
    const char* names[] = {"", "Knife", "Gun", "Rifle"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agentLevel);
        agents.SetCurAgentLevel(c.agentLevel);
        // The first point starts as Empty, so the weapon found on it afterwards must come from the
        // draw, which gives it the highest unlocked weapon instead of a random one.
        ScenePropItem* first = Point({0, 0, 0}, true, WeaponType::Empty);
        std::vector<ScenePropItem*> others;
        // With 400 points and 4 kinds, about 100 of each are expected and 70 to 130 accepted. The
        // world is built with a fixed seed.
        for (int i = 0; i < 400; ++i) others.push_back(Point({1, 0, 0}));
        ScenePropItem::RandomWeapon();
        EXPECT_TRUE(ScenePropItem::AllWeaponPoints.empty());
        EXPECT_EQ(first->Type, c.first);
        EXPECT_EQ(ModelName(*first), names[static_cast<int>(c.first)]);
        std::map<int, int> counts;
        for (ScenePropItem* p : others) {
            ++counts[static_cast<int>(p->Type)];
            EXPECT_EQ(ModelName(*p), names[static_cast<int>(p->Type)]);
            EXPECT_EQ(p->transform().childCount(), p->Type == WeaponType::Empty ? 0 : 1);
        }
        // The map holds only types that were drawn, so its size shows that each allowed kind came
        // up and that there were no more kinds than that.
        EXPECT_EQ(static_cast<int>(counts.size()), c.kinds);
        const float expected = 400.0f / static_cast<float>(c.kinds);
        for (auto [type, n] : counts) EXPECT_NEAR(n, expected, expected * 0.3f) << "type " << type;
        // The old points are removed and a frame is run so that the next case starts with only its
        // own.
        for (ScenePropItem* p : others) engine::Destroy(&p->gameObject());
        engine::Destroy(&first->gameObject());
        Frame();
    }
}

TEST_F(Pickups, NothingUnlockedKeepsTheTemplatesWeaponsAndDrawsNoArrow) {
    agents.SetCurAgentLevel(kNoneLevel);
    // A player and a first point both exist, so a missing arrow can only mean that nothing is
    // unlocked.
    MakePlayer();
    ScenePropItem* first = Point({0, 0, 4}, true, WeaponType::Gun);
    ScenePropItem* other = Point({0, 0, 8}, false, WeaponType::Rifle);
    ScenePropItem::RandomWeapon();
    EXPECT_EQ(first->Type, WeaponType::Gun);
    EXPECT_EQ(other->Type, WeaponType::Rifle);
    EXPECT_EQ(ModelName(*other), "Rifle");
    EXPECT_TRUE(bridge_.arrows.empty());
}

TEST_F(Pickups, FirstPointGuideArrowShowsUntilItsWeaponsGuideIsDone) {
    agents.SetCurAgentLevel(kRifleLevel);
    game::LevelController* level = MakeLevel(LevelController::LevelType::Kill);
    game::PlayerController* player = MakePlayer({0, 0, 0});
    ScenePropItem* first = Point({3, 0, 4}, true);
    ScenePropItem::RandomWeapon();
    ASSERT_EQ(bridge_.arrows.size(), 1u);
    // From the origin to (3, 0, 4) is a 3-4-5 triangle: length 5 and direction (0.6, 0, 0.8).
    EXPECT_EQ(bridge_.arrows[0].origin, vec3(0));
    EXPECT_NEAR(bridge_.arrows[0].length, 5.0f, 1e-5f);
    EXPECT_NEAR(bridge_.arrows[0].direction.x, 0.6f, 1e-5f);
    EXPECT_NEAR(bridge_.arrows[0].direction.z, 0.8f, 1e-5f);
    first->Reload();  // each reload while the guide is pending adds an arrow
    EXPECT_EQ(bridge_.arrows.size(), 2u);

    // The pickup goes through the volume inside the model.
    auto* volume = first->GetComponentInChildren<game::ScenePropGO>();
    // The volume belongs to the model loaded by RandomWeapon, so it exists only after the draw.
    ASSERT_NE(volume, nullptr);
    volume->OnTriggerEnter(player->gameObject());
    // A rifle gives 5 rounds, and a Kill level adds 99 more.
    EXPECT_EQ(level->RifleNum, 104);
    EXPECT_TRUE(agents.IsRifleGuideShown());
    EXPECT_EQ(bridge_.arrowsHidden, 1);
    EXPECT_EQ(bridge_.weaponsGot, std::vector<WeaponType>{WeaponType::Rifle});
    // The reference turns false once its object is destroyed, which happens by the end of the next
    // frame; the raw pointer must not be used after that.
    engine::Ref<ScenePropItem> gone(first);
    Frame();
    EXPECT_FALSE(gone);

    // The next level's first point shows no arrow.
    Point({3, 0, 4}, true);
    // The rifle guide now counts as shown in AgentManager, which outlives the point, so the number
    // of arrows stays at 2.
    ScenePropItem::RandomWeapon();
    EXPECT_EQ(bridge_.arrows.size(), 2u);
}

TEST_F(Pickups, AmmunitionPerWeaponWithTheKillLevelBonus) {
    struct Case {
        WeaponType type;
        LevelController::LevelType kind;
        int knife, gun, rifle;
    };
    using K = LevelController::LevelType;
    // A Kill level adds 99 to the base amount: 1 becomes 100, 3 becomes 102 and 5 becomes 104.
    // Empty gets no bonus, and a Hostage level counts like a Normal one.
    const Case cases[] = {
        {WeaponType::Knife, K::Normal, 1, 0, 0}, {WeaponType::Gun, K::Normal, 0, 3, 0},
        {WeaponType::Rifle, K::Normal, 0, 0, 5}, {WeaponType::Knife, K::Kill, 100, 0, 0},
        {WeaponType::Gun, K::Kill, 0, 102, 0},   {WeaponType::Rifle, K::Kill, 0, 0, 104},
        {WeaponType::Empty, K::Kill, 0, 0, 0},   {WeaponType::Knife, K::Hostage, 1, 0, 0},
    };
    // At this level all three weapons are unlocked, so no case is refused its ammunition.
    agents.SetCurAgentLevel(kRifleLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.kind));
        LevelController* level = MakeLevel(c.kind);
        game::PlayerController* player = MakePlayer();
        ScenePropItem* p = Point({0, 0, 0}, false, c.type);
        // The bridge lives for the whole test, so weapons reported by earlier cases have to be
        // cleared.
        bridge_.weaponsGot.clear();
        p->OnTrigger();
        EXPECT_EQ(level->KnifeNum, c.knife);
        EXPECT_EQ(level->GunNum, c.gun);
        EXPECT_EQ(level->RifleNum, c.rifle);
        // Even an Empty point is reported to the bridge, although it adds no ammunition.
        EXPECT_EQ(bridge_.weaponsGot, std::vector<WeaponType>{c.type});
        // The point is switched off within the call itself, before any frame could remove it.
        EXPECT_FALSE(p->gameObject().activeSelf());
        engine::Destroy(&level->gameObject());
        engine::Destroy(&player->gameObject());
        Frame();
    }
}

TEST_F(Pickups, LockedWeaponAddsNothingButIsStillHandedOverAndRemoved) {
    agents.SetCurAgentLevel(kKnifeLevel);
    LevelController* level = MakeLevel(LevelController::LevelType::Kill);
    MakePlayer();
    // The point is a first point, so its pickup would normally complete the gun guide. With only
    // the knife unlocked, the guide must stay pending.
    ScenePropItem* p = Point({0, 0, 0}, true, WeaponType::Gun);
    engine::Ref<ScenePropItem> ref(p);
    p->OnTrigger();
    EXPECT_EQ(level->GunNum, 0);
    EXPECT_FALSE(agents.IsGunGuideShown());
    EXPECT_EQ(bridge_.weaponsGot, std::vector<WeaponType>{WeaponType::Gun});
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(Pickups, PointRerolledToEmptyDropsItsModel) {
    ScenePropItem* p = Point({0, 0, 0}, false, WeaponType::Knife);
    p->Load();
    ASSERT_EQ(ModelName(*p), "Knife");
    EXPECT_EQ(p->transform().GetChild(0)->localPosition(), vec3(0, 1, 0));
    p->Type = WeaponType::Empty;
    p->Load();
    // Checked before the frame runs: Load has to detach the old model at once and not leave it on
    // the point until its destruction takes effect.
    EXPECT_EQ(p->transform().childCount(), 0);
    Frame();
    EXPECT_EQ(p->GetComponentInChildren<game::ScenePropGO>(true), nullptr);
}

class Coins : public leveltest::LevelWorld {
  protected:
    std::vector<game::SceneMoneyDropItem*> LiveCoins() {
        return scene().FindObjectsOfType<game::SceneMoneyDropItem>(false);
    }
};

TEST_F(Coins, DropWaitAttractPickUpAndReuse) {
    game::PlayerController* player = MakePlayer({0, 0, 0});
    game::SceneMoneyDropItem::CreateDropItem({2, 1, 0}, 4);
    std::vector<game::SceneMoneyDropItem*> coins = LiveCoins();
    ASSERT_EQ(coins.size(), 4u);
    EXPECT_EQ(bridge_.moneyResets, 1);
    // The starting velocities are kept per coin: an unchanged velocity shows that the coin still
    // waits, and a smaller x shows that it is being pulled.
    std::vector<vec3> burst;
    for (auto* c : coins) {
        EXPECT_EQ(c->transform().parent(), nullptr);
        EXPECT_EQ(c->transform().position(), vec3(2, 1, 0));
        const vec3 v = c->GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_NEAR(glm::length(v), 8.0f, 1e-4f);
        EXPECT_NEAR(v.y, 0.0f, 1e-6f);
        burst.push_back(v);
    }
    // Not before 0.4 s of game time.
    Frames(20, 0.018);  // 0.36 s
    for (size_t i = 0; i < coins.size(); ++i) {
        EXPECT_FALSE(coins[i]->mIsPlaying);
        EXPECT_EQ(coins[i]->GetComponent<engine::Rigidbody>()->velocity(), burst[i]);
    }
    // Three more frames bring the total to 0.414 s, just past the delay.
    Frames(3, 0.018);  // the call by name runs after the frame's physics steps
    for (auto* c : coins) EXPECT_TRUE(c->mIsPlaying);
    // The flag is set after the physics steps of its frame, so the pull can show in the velocity
    // only one frame later.
    Frame(0.02);
    for (size_t i = 0; i < coins.size(); ++i) {
        // Pulled toward one unit above the player, i.e. along -x from (2, 1, 0).
        EXPECT_LT(coins[i]->GetComponent<engine::Rigidbody>()->velocity().x, burst[i].x);
    }

    const int goldBefore = game::PlayerData::Instance().CurGold();
    // Kept so that the test can recognise this same object when the pool hands it out again.
    GameObject* picked = &coins[0]->gameObject();
    coins[0]->OnCollisionEnter(player->gameObject());
    EXPECT_EQ(game::PlayerData::Instance().CurGold(), goldBefore + 5);
    EXPECT_EQ(game::SceneMoneyDropItem::CurGot, 5);
    EXPECT_EQ(bridge_.refreshes, 1);
    EXPECT_FALSE(picked->activeSelf());
    EXPECT_FALSE(coins[0]->mIsPlaying);
    ASSERT_EQ(game::SceneMoneyDropItem::Pool.size(), 1u);

    // The screen is gone (after a win): the gold is still stored.
    game::UiBridge::Install(nullptr);
    coins[1]->OnCollisionEnter(player->gameObject());
    EXPECT_EQ(game::PlayerData::Instance().CurGold(), goldBefore + 10);
    game::UiBridge::Install(&bridge_);

    const size_t objects = scene().ObjectCount();
    game::SceneMoneyDropItem::CreateDropItem({0, 1, 5}, 1);
    // Two coins are in the pool by now. The one collected first comes back, the object count stays
    // the same and one coin remains pooled.
    EXPECT_EQ(scene().ObjectCount(), objects) << "a pooled coin is reused before a new one is made";
    EXPECT_TRUE(picked->activeSelf());
    EXPECT_EQ(game::SceneMoneyDropItem::Pool.size(), 1u);
}

TEST_F(Coins, FarPlayerDoesNotAttract) {
    MakePlayer({30, 0, 0});
    game::SceneMoneyDropItem::CreateDropItem({0, 1, 0}, 1);
    auto* c = LiveCoins().at(0);
    const vec3 v = c->GetComponent<engine::Rigidbody>()->velocity();
    Frames(30, 0.02);
    // The delay still ends for a distant coin, so the flag is set, but at 30 units the player is
    // out of reach and the velocity must not change.
    EXPECT_TRUE(c->mIsPlaying);
    EXPECT_EQ(c->GetComponent<engine::Rigidbody>()->velocity(), v);
}

// A coin picked up before its delay ran out and dropped again waits a full 0.4 s once more.
TEST_F(Coins, CoinPickedUpEarlyWaitsAgainWhenReused) {
    game::PlayerController* player = MakePlayer({0, 0, 0});
    game::SceneMoneyDropItem::CreateDropItem({1, 1, 0}, 1);
    auto* c = LiveCoins().at(0);
    Frames(5, 0.02);  // 0.1 s
    c->OnCollisionEnter(player->gameObject());
    game::SceneMoneyDropItem::CreateDropItem({1, 1, 0}, 1);
    // The rest of the test means something only if the second drop reuses this very coin.
    ASSERT_EQ(LiveCoins().at(0), c);
    // If the first drop's pending call survived the pickup, it would start the coin here, at 0.42
    // s. Five more frames then bring the second drop to 0.42 s, when the coin has to start.
    Frames(16, 0.02);  // 0.42 s after the first drop, 0.32 s after the second
    EXPECT_FALSE(c->mIsPlaying);
    Frames(5, 0.02);
    EXPECT_TRUE(c->mIsPlaying);
}

TEST_F(Pickups, CashAddsOnceAndFliesForItsDuration) {
    game::PlayerController* player = MakePlayer();
    GameObject* go = scene().CreateObject("Cash");
    go->transform().SetPosition({0, 0, 5});
    auto* cash = go->AddComponent<game::SceneCashItem>();
    cash->Duration = 1.0f;
    cash->TargetScale = vec3(0);
    const int gold = game::PlayerData::Instance().CurGold();
    cash->OnTriggerEnter(player->gameObject());
    // The second entry comes while the bundle is still flying; it must add no gold and ask for no
    // further refresh.
    cash->OnTriggerEnter(player->gameObject());
    EXPECT_EQ(game::PlayerData::Instance().CurGold(), gold + 100);
    EXPECT_EQ(bridge_.refreshes, 1);
    // No in-level screen: the bundle shrinks where it is.
    Frame(0.5);
    EXPECT_EQ(go->transform().position(), vec3(0, 0, 5));
    // The scale runs linearly from 1 to the target 0 over one second, so it is 0.5 at half time.
    // The bundle is destroyed when the duration is up.
    EXPECT_NEAR(go->transform().localScale().x, 0.5f, 1e-4f);
    engine::Ref<GameObject> ref(go);
    Frame(0.5);
    EXPECT_FALSE(ref);
}

// A camera ray with no depth along world forward falls back to the camera-to-item distance.
TEST_F(Pickups, CashGoalWithALevelRayStaysFinite) {
    game::PlayerController* player = MakePlayer();
    GameObject* camGo = scene().CreateObject("MainCamera");
    // A yaw of 90 degrees turns the view onto the x axis, so the ray through the screen's centre
    // has practically no z part to divide by.
    camGo->transform().SetEulerAngles({0, 90, 0});
    camGo->AddComponent<engine::Camera>()->isMain = true;
    bridge_.coinIcon = engine::vec2(-540, -960);  // the screen's centre
    GameObject* go = scene().CreateObject("Cash");
    go->transform().SetPosition({0, 0, 5});
    auto* cash = go->AddComponent<game::SceneCashItem>();
    cash->Duration = 1.0f;
    cash->OnTriggerEnter(player->gameObject());
    Frame(0.5);
    const engine::ScreenRay ray = engine::Camera::main()->ScreenPointToRay({540, 960});
    // The camera is at the origin and the item at (0, 0, 5), so the fallback distance is 5 and the
    // goal lies 5 units along the ray.
    const vec3 goal = ray.GetPoint(5.0f);
    const vec3 p = go->transform().position();
    // At half the duration the bundle is halfway to its goal. With a goal near z = 0, the expected
    // z is 5 + (0 - 5) * 0.5 = 2.5.
    EXPECT_NEAR(p.x, goal.x * 0.5f, 1e-3f);
    EXPECT_NEAR(p.z, 5.0f + (goal.z - 5.0f) * 0.5f, 1e-3f);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

}  // namespace
