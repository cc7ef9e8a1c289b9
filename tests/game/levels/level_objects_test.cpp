/*
 * Checks a level's switches, keys, locks, breakables, roofs, exits and pulsing images, mostly by
 * calling their trigger and collision callbacks directly. The LevelObjects tests run on the
 * headless world of LevelWorld with its physics, UI and animation stages off, so time moves only
 * through Frame and contacts come from the test itself. What an object asks of the screens is read
 * back from the recording bridge. Level7Door takes the other route: it spawns a whole level and
 * only moves the player, so the running systems have to notice the switch, move the door and
 * update the nav mesh.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/core/log_capture.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/blin_out_area.h"
#include "game/breake_obj.h"
#include "game/door_switch_group.h"
#include "game/door_trigger.h"
#include "game/gameplay_names.h"
#include "game/idle_enemy.h"
#include "game/key_obj.h"
#include "game/level_names.h"
#include "game/lock_obj.h"
#include "game/roof_group.h"
#include "game/win_obj.h"
#include "tests/game/gameplay/gameplay_fixture.h"
#include "tests/game/levels/level_world.h"
#include "ui/screens/screen_bridge.h"

namespace {

using engine::GameObject;
using engine::vec3;
using game::PlayerController;

class LevelObjects : public leveltest::LevelWorld {};

TEST_F(LevelObjects, DoorSwitchActsOnceAndOnlyForThePlayersOwnNode) {
    game::LevelController* level = MakeLevel();
    PlayerController* player = MakePlayer();
    GameObject* door = scene().CreateObject("Door");
    auto* doorAnim = door->AddComponent<engine::Animator>();
    // A minimal controller with one parameter and one state is enough, since the test only writes
    // and reads an integer parameter on this animator.
    auto controller = engine::AnimatorController::Parse(
        nlohmann::json::parse(
            R"({"parameters": {"action": 0}, "states": [{"name": "Shut", "clip": "idle"}]})"),
        "door");
    // This has to be an ASSERT because the next line dereferences the result.
    ASSERT_TRUE(controller.ok()) << controller.message();
    doorAnim->SetController(*controller);
    GameObject* sw = scene().CreateObject("Switch", &level->transform());
    auto* ds = sw->AddComponent<game::DoorSwitchGroup>();
    ds->Door = doorAnim;
    // Door is assigned before the frame runs, so the switch already has its animator when the
    // level's list is checked. The size check is an ASSERT because the line after it indexes the
    // list.
    Frame();
    ASSERT_EQ(level->DoorSwitchs.size(), 1u);
    EXPECT_EQ(level->DoorSwitchs[0].get(), ds);

    GameObject* hand = scene().CreateObject("Hand", &player->transform());
    ds->OnTriggerEnter(*hand);  // a child collider of the player is not the player
    EXPECT_FALSE(ds->IsOpend());

    ds->OnTriggerEnter(player->gameObject());
    // The parameter is put back to 0 by hand so that a second entry which sets it again becomes
    // visible. Without the reset, the value left by the first entry would look the same as one set
    // twice.
    doorAnim->SetInteger(game::names::kActionParam, 0);
    ds->OnTriggerEnter(player->gameObject());
    EXPECT_TRUE(ds->IsOpend());
    EXPECT_EQ(doorAnim->GetInteger(game::names::kActionParam), 0) << "a second entry set the door again";
    // One removal over three calls: neither the hand nor the second entry may ask for another.
    EXPECT_EQ(bridge_.removedArrows, 1);
}

TEST_F(LevelObjects, DoorTriggerRemovesItsParentsArrowAndSwitchesOff) {
    PlayerController* player = MakePlayer();
    GameObject* sw = scene().CreateObject("Switch");
    GameObject* trig = scene().CreateObject("Trigger", &sw->transform());
    auto* dt = trig->AddComponent<game::DoorTrigger>();
    // The switch object stands in for any other collider. The arrow count of 1 at the end also
    // shows that this refused entry removed no arrow.
    dt->OnTriggerEnter(sw->transform().gameObject());  // not the player
    EXPECT_TRUE(trig->activeSelf());
    dt->OnTriggerEnter(player->gameObject());
    EXPECT_FALSE(trig->activeSelf());
    EXPECT_EQ(bridge_.removedArrows, 1);
}

// Keys are picked up in order, then the lock named `lock` is entered once.
TEST_F(LevelObjects, KeysAndLocks) {
    struct Case {
        std::vector<std::string> keys;
        std::string lock;
        bool opens;
    };
    const Case cases[] = {
        {{}, "KeyA", false},
        {{"KeyA"}, "KeyA", true},
        {{"KeyB"}, "KeyA", false},
        {{"KeyA", "KeyB"}, "KeyA", false},  // the second key replaces the first
        {{"KeyA", "KeyB"}, "KeyB", true},
        {{"KeyB", "KeyA"}, "KeyA", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock + " after " + std::to_string(c.keys.size()) + " keys");
        // The player carries a switched-off model for both key names, so a pickup has a model to
        // show whichever key the case uses.
        PlayerController* player = MakePlayer({0, 0, 0}, {"KeyA", "KeyB"});
        std::vector<GameObject*> keyObjs;
        for (const std::string& k : c.keys) {
            GameObject* key = scene().CreateObject(k);
            // The key object's name ties the pickup to the carried model: the child of KeyPoint
            // with the same name must be switched on while the object in the scene goes off.
            key->AddComponent<game::KeyObj>()->OnTriggerEnter(player->gameObject());
            EXPECT_FALSE(key->activeSelf());
            EXPECT_TRUE(player->KeyPoint->Find(k)->gameObject().activeSelf());
            keyObjs.push_back(key);
        }
        // Both leaves and the lock share one parent, because the lock looks for its door leaves
        // beside itself.
        GameObject* doorRoot = scene().CreateObject("LockedDoor");
        GameObject* a = scene().CreateObject(game::level_names::kDoorLeafA, &doorRoot->transform());
        GameObject* b = scene().CreateObject(game::level_names::kDoorLeafB, &doorRoot->transform());
        GameObject* lockGo = scene().CreateObject("Lock", &doorRoot->transform());
        auto* lock = lockGo->AddComponent<game::LockObj>();
        lock->lockName = c.lock;
        lock->OnTriggerEnter(player->gameObject());

        // A lock that opens switches its own object off, so being inactive stands for having
        // opened.
        EXPECT_EQ(!lockGo->activeSelf(), c.opens);
        if (c.opens) {
            EXPECT_EQ(player->key, game::names::kNoKey);
            for (engine::Transform* carried : player->KeyPoint->children())
                EXPECT_FALSE(carried->gameObject().activeSelf());
            // The leaves swing in opposite directions. A turn of -90 degrees reads back as 270. No
            // frame runs between the trigger and these checks, so the turn must be complete when
            // the call returns.
            EXPECT_NEAR(a->transform().localEulerAngles().y, 90.0f, 1e-3f);
            EXPECT_NEAR(b->transform().localEulerAngles().y, 270.0f, 1e-3f);
        } else {
            // A refused lock takes nothing from the player. With KeyA then KeyB picked up and a
            // KeyA lock, the player still holds KeyB; with no keys picked up, the key stays at the
            // no-key text.
            EXPECT_EQ(player->key, c.keys.empty() ? std::string(game::names::kNoKey) : c.keys.back());
            EXPECT_NEAR(a->transform().localEulerAngles().y, 0.0f, 1e-3f);
        }
        // The key objects are roots of their own, so destroying the door and the player would not
        // take them along. The frame then lets the destroys take effect before the next case
        // builds its objects.
        for (GameObject* g : keyObjs) engine::Destroy(g);
        engine::Destroy(doorRoot);
        engine::Destroy(&player->gameObject());
        Frame();
    }
}

TEST_F(LevelObjects, LockNamedLikeTheNoKeyTextNeverOpens) {
    engine::LogCapture log;
    PlayerController* player = MakePlayer();
    GameObject* lockGo = scene().CreateObject("Lock");
    auto* lock = lockGo->AddComponent<game::LockObj>();
    // A player without a key holds this very text as its key, so comparing the two names alone
    // would count as a match and open the lock.
    lock->lockName = game::names::kNoKey;
    lock->Awake();
    lock->OnTriggerEnter(player->gameObject());
    EXPECT_TRUE(lockGo->activeSelf());
    // Only a minimum is checked, so how often the message is repeated is left open.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "no-key"), 1);
}

// A lock that can never open its door leaves its level unwinnable with nothing said; it says why
// when it comes to life. A key counts from anywhere in the lock's level.
TEST_F(LevelObjects, ALockThatCanNeverOpenIsAContentErrorWhenItComesToLife) {
    const struct {
        const char* what;
        const char* key;  // the key object's name in the level, or none
        bool leaves;
        const char* error;  // null: none
    } kCases[] = {
        {"key and leaves", "KeyA", true, nullptr},
        {"a key of another name", "KeyB", true, "no key named 'KeyA' in the level"},
        {"no key", nullptr, true, "no key named 'KeyA' in the level"},
        {"no door leaves", "KeyA", false, "are not both beside the lock"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        GameObject* level = scene().CreateObject("Level");
        // The key hangs from the level root, while the lock sits one step deeper under the door,
        // so the search has to go beyond the lock's own parent.
        if (c.key) scene().CreateObject(c.key, &level->transform())->AddComponent<game::KeyObj>();
        GameObject* door = scene().CreateObject("LockedDoor", &level->transform());
        if (c.leaves) {
            scene().CreateObject(game::level_names::kDoorLeafA, &door->transform());
            scene().CreateObject(game::level_names::kDoorLeafB, &door->transform());
        }
        GameObject* lockGo = scene().CreateObject("Lock", &door->transform());
        auto* lock = lockGo->AddComponent<game::LockObj>();
        lock->lockName = "KeyA";
        // The capture starts after the objects are built, so only what Awake logs from here on is
        // counted.
        engine::LogCapture log;
        lock->Awake();
        // Exactly one LockObj error is allowed per faulty case. The check below then ties that one
        // error to the expected cause, so a missing key is not also reported as missing leaves.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "LockObj"), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1);
        }
        engine::Destroy(level);
        Frame();
    }
}

TEST_F(LevelObjects, BreakableAlarmsOnlyGuardsWithinSevenHorizontalMetresAndActsOnce) {
    PlayerController* player = MakePlayer();
    // Distances are from the origin, where the player is placed. {5, 0, 5} has both axes under 7
    // but lies sqrt(50) = 7.07 m away, so it stays calm, while a guard at exactly 7.0 m is still
    // alarmed.
    struct Guard {
        vec3 at;
        bool alarmed;
    };
    // Height does not count: 6.9 m across and 5 m up is within reach.
    const Guard guards[] = {{{3, 0, 0}, true},
                            {{0, 5, 6.9f}, true},
                            {{7.0f, 0, 0}, true},
                            {{7.2f, 0, 0}, false},
                            {{5, 0, 5}, false}};
    std::vector<game::IdleEnemy*> made;
    for (const Guard& g : guards) {
        GameObject* go = scene().CreateObject("Guard");
        go->transform().SetPosition(g.at);
        auto* e = go->AddComponent<game::IdleEnemy>();
        // The state is set by hand so that a later OnSpyCamCatch can only come from the breakable.
        e->CurState = game::BaseEnemy::State::Idle;
        made.push_back(e);
    }
    GameObject* vase = scene().CreateObject("Vase");
    GameObject* broken = scene().CreateObject("VaseBroken");
    // The broken version starts switched off, so finding it active later proves that the collision
    // switched it on.
    broken->SetActive(false);
    auto* br = vase->AddComponent<game::BreakeObj>();
    br->ObjWhenBreak = broken;

    br->OnCollisionEnter(player->gameObject());
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->CurState == game::BaseEnemy::State::OnSpyCamCatch, guards[i].alarmed) << i;
    EXPECT_FALSE(vase->activeSelf());
    EXPECT_TRUE(broken->activeSelf());

    // A trigger entry in the same step finds it done: nothing is alarmed again.
    for (game::IdleEnemy* e : made) e->CurState = game::BaseEnemy::State::Idle;
    br->OnTriggerEnter(player->gameObject());
    for (game::IdleEnemy* e : made) EXPECT_EQ(e->CurState, game::BaseEnemy::State::Idle);
}

TEST_F(LevelObjects, RoofHidesWhileThePlayerIsInside) {
    PlayerController* player = MakePlayer();
    GameObject* roof = scene().CreateObject("Roof");
    auto* rg = scene().CreateObject("Room")->AddComponent<game::RoofGroup>();
    rg->Roof = roof;
    rg->OnTriggerEnter(player->gameObject());
    EXPECT_FALSE(roof->activeSelf());
    // The roof object serves here as something other than the player leaving the room; the roof
    // must stay hidden until the player itself exits.
    rg->OnTriggerExit(roof->transform().gameObject());
    EXPECT_FALSE(roof->activeSelf());
    rg->OnTriggerExit(player->gameObject());
    EXPECT_TRUE(roof->activeSelf());
}

TEST_F(LevelObjects, ExitPullsThePlayerOntoCenterInHalfASecondWithItsVelocityZeroed) {
    PlayerController* player = MakePlayer({3, 0, 0});
    Frame();
    auto* body = player->GetComponent<engine::Rigidbody>();
    body->SetVelocity({4, 0, 2});
    GameObject* exit = scene().CreateObject("Exit");
    GameObject* center = scene().CreateObject("Center", &exit->transform());
    auto* win = exit->AddComponent<game::WinObj>();
    win->Center = &center->transform();

    win->OnTriggerEnter(player->gameObject());
    EXPECT_EQ(player->CurState, PlayerController::State::Win);
    EXPECT_EQ(body->velocity(), vec3(0));
    // The pull is linear over 0.5 s: from x = 3, a quarter second covers half the way and leaves
    // 1.5, and the next quarter ends at 0.
    Frame(0.25);
    EXPECT_NEAR(player->transform().position().x, 1.5f, 1e-3f);
    Frame(0.25);
    EXPECT_NEAR(player->transform().position().x, 0.0f, 1e-4f);
    // An extra frame beyond the half second shows that the pull has ended and does not carry the
    // player past the center.
    Frame(0.25);
    EXPECT_FALSE(win->mPulling);
    EXPECT_NEAR(player->transform().position().x, 0.0f, 1e-5f);

    // Every entry starts a new pull from where the player stands.
    player->transform().SetPosition({0, 0, 2});
    win->OnTriggerEnter(player->gameObject());
    EXPECT_TRUE(win->mPulling);
    // One frame as long as the whole pull must land exactly on the center, without overshooting.
    Frame(0.5);
    EXPECT_NEAR(player->transform().position().z, 0.0f, 1e-5f);
}

TEST_F(LevelObjects, PulsingImageSwingsBetweenFullAndHalfAlpha) {
    GameObject* go = scene().CreateObject("Pulse", std::make_unique<engine::RectTransform>(), nullptr);
    auto* img = go->AddComponent<engine::Image>();
    img->SetColor({0.2f, 0.4f, 0.6f, 0.3f});
    auto* blink = go->AddComponent<game::BlinOutArea>();
    blink->Img = img;
    blink->Speed = 2.0f;
    float lo = 1, hi = 0;
    bool fell = false, rose = false;
    float last = 1;
    // At speed 2.0 each frame of 0.05 s moves alpha by 0.1, so crossing the range from 1.0 to 0.5
    // takes about five frames and 120 frames hold many turns.
    for (int i = 0; i < 120; ++i) {
        Frame(0.05);
        const float a = img->color().a;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        fell |= a < last;
        rose |= a > last;
        last = a;
    }
    EXPECT_TRUE(fell && rose);
    EXPECT_GE(lo, 0.5f - 0.1f - 1e-4f);  // one step of 2.0 x 0.05 past the turn at most
    EXPECT_LE(hi, 1.0f + 0.1f + 1e-4f);
    // The bounds above would also hold for an alpha that wavers near 1, so this check demands that
    // the swing really gets down to about half.
    EXPECT_LT(lo, 0.55f);
    // Only alpha may pulse; the red channel must keep the value set at the start.
    EXPECT_FLOAT_EQ(img->color().r, 0.2f);
}

// Level 7 as shipped, on the real physics, nav mesh and screen bridge: the side room's door leaf blocks
// the doorway (to walking and to the nav mesh) until the player steps on its switch; then the switch
// sinks and the leaf slides into the wall.
class Level7Door : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The bridge goes in after the base set-up, so that it is the one in place when the test
        // body runs.
        game::UiBridge::Install(&screens_);
    }
    // Whether the nav mesh leads from the hall into the side room all the way.
    static bool SideRoomReachable() {
        const engine::NavMesh* mesh = engine::NavMeshSurface::Active()->navMesh();
        std::vector<vec3> corners;
        // A path may be found and still stop short of the goal, so both the result and this flag
        // count. Starting at true means that a call which leaves the flag untouched reads as
        // unreachable.
        bool partial = true;
        return mesh->FindPath({-2, 0, 4}, {-8, 0, 3}, corners, partial) && !partial;
    }
    // Whether a ray across the doorway, at waist height, meets the door leaf.
    static bool LeafInDoorway() {
        engine::RaycastHit hit;
        // The ray covers x from -2.5 to -5.5 at z = 4 and height 1. Its hit must be the object
        // named Leaf, so a wall or another obstacle in the way does not count as the closed door.
        return engine::Physics::Raycast({-2.5f, 1, 4}, {-1, 0, 0}, 3, engine::PhysicsLayers::kAll, hit) &&
               hit.gameObject && hit.gameObject->name() == "Leaf";
    }
    ui::ScreenBridge screens_;
};

TEST_F(Level7Door, TheSwitchSinksAndSlidesTheLeafAsideAndTheNavMeshFollows) {
    GameObject* level = Spawn("levels/Level7");
    ASSERT_TRUE(level);
    Step(2);
    PlayerController* player = PlayerController::Get();
    ASSERT_TRUE(player);
    // SideRoomReachable uses the active surface's mesh directly, so the mesh has to be ready
    // before the first call.
    ASSERT_TRUE(NavReady());
    engine::Transform* sw = level->transform().Find("DoorSwitch1");
    engine::Transform* door = level->transform().Find("SwitchDoor1");
    ASSERT_TRUE(sw && door);
    auto* group = sw->gameObject().GetComponent<game::DoorSwitchGroup>();
    // Both resting positions are taken before anything moves; the later checks measure travel
    // against them.
    const vec3 doorShut = door->position();
    const float switchUp = sw->position().y;
    EXPECT_TRUE(LeafInDoorway());
    EXPECT_FALSE(SideRoomReachable());

    // An idle second rules out a door that opens by itself once the level runs.
    Seconds(1.0);
    EXPECT_EQ(door->position(), doorShut) << "the leaf moved before the switch was used";
    EXPECT_FALSE(SideRoomReachable());

    // No callback is called by hand here. The player is put 5 cm above the switch, and the
    // following steps must detect the contact.
    player->transform().SetPosition(sw->position() + vec3(0, 0.05f, 0));
    Step(2);
    ASSERT_TRUE(group->IsOpend());
    // The switch is checked early, when it must have sunk by more than 3 cm. The leaf gets another
    // 1.5 s to finish its slide of 2.1 along z.
    Seconds(0.3);
    EXPECT_LT(sw->position().y, switchUp - 0.03f) << "the switch's press did not play";
    Seconds(1.5);
    EXPECT_NEAR(door->position().z - doorShut.z, 2.1f, 1e-3f);
    // The two checks cover different things: the ray shows that the leaf's collider moved along
    // with it, and the path shows that the nav mesh opened the doorway.
    EXPECT_FALSE(LeafInDoorway());
    EXPECT_TRUE(SideRoomReachable());
}

}  // namespace
