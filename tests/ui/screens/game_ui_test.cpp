/*
 * Runs the in-level screen inside a live HUD world and checks what the player sees and what the
 * game receives from it. Pointer events go into the screen's joystick; the press itself starts
 * play, and the following frame hands the axes to the player controller and places the target
 * arrows. Weapon, kill and rescue calls go to the screen directly, and the checks read back its
 * toggles, counters and barrier. The screen, level controller and player are reached through
 * global instances, so the world has to be started before any of them is fetched.
 */
#include "ui/screens/game_ui.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/input/floating_joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/agent_manager.h"
#include "game/cam_anim.h"
#include "game/hostage.h"
#include "game/level_controller.h"
#include "game/level_img_num.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "tests/ui/screens/hud_world.h"
#include "ui/screens/ui_manager.h"

namespace {

using engine::vec2;
using engine::vec3;
using game::LevelController;
using game::WeaponType;
using ui::GameUI;

// Holds a started HUD world and borrowed pointers to the three objects under test. GoogleTest
// builds a new fixture for each test, so the pointers are fetched afresh in SetUp, and a test that
// reopens the screen has to point ui_ at the new one before using the input helpers.
class GameUITest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Start comes first because the instances read below are expected to exist only once the
        // world is up. ASSERT stops SetUp on failure, so no null instance is used later.
        ASSERT_TRUE(hud_.Start());
        ui_ = GameUI::Instance.get();
        lc_ = LevelController::Instance.get();
        player_ = game::PlayerController::Instance.get();
        ASSERT_TRUE(ui_ && lc_ && player_);
        // Selects the highest unlocked agent level: unlocked levels 1, 3 and 2 would give 3. With
        // nothing unlocked, top stays 0.
        int top = 0;
        for (int l : game::AgentManager::Instance().unlockLevels()) top = std::max(top, l);
        game::AgentManager::Instance().SetCurAgentLevel(top);
    }
    engine::FloatingJoystick& Stick() { return *ui_->Handler; }
    // The event is handed straight to the joystick through ui_, without a frame in between, so a
    // check right after Press sees only what the press does by itself.
    void Press(vec2 at) { Stick().HandlePointer({engine::PointerEvent::Type::Down, 1, at, {}}); }
    void Drag(vec2 to) { Stick().HandlePointer({engine::PointerEvent::Type::Drag, 1, to, {}}); }
    void Release(vec2 at) { Stick().HandlePointer({engine::PointerEvent::Type::Up, 1, at, {}}); }
    // Steps the world and then flushes the HUD. Tests call it between an input and the checks that
    // depend on per-frame work, such as arrow placement or the end-of-frame destruction of
    // objects.
    void Frame() {
        hud_.world().Frame();
        hud_.Flush();
    }
    // A target whose world position shows at the viewport point (vx, vy).
    engine::GameObject* TargetAt(const char* name, vec2 viewport) {
        engine::GameObject* go = engine::CreateGameObject(name);
        // Viewport coordinates run from 0 to 1 across the screen, so a value outside that range is
        // off screen: {0.5, 1.2} lies above the top edge and {-0.5, 0.5} beyond the left one.
        go->transform().SetPosition(hud_.camera().ViewportToWorldPoint(vec3(viewport, 12.0f)));
        return go;
    }
    engine::GameObject* Hostage(const char* name, vec2 viewport) {
        engine::GameObject* go = TargetAt(name, viewport);
        // The component is what earns the object an arrow at the first press; a plain TargetAt
        // object gets none.
        go->AddComponent<game::Hostage>();
        return go;
    }
    // A missing child counts as not shown, so a false result doesn't prove that the child exists.
    // activeSelf reads the child's own switch, whatever the state of its parents.
    static bool Shown(engine::Toggle& t, const char* child) {
        engine::Transform* c = t.transform().Find(child);
        return c && c->gameObject().activeSelf();
    }
    static std::string CounterText(engine::GameObject* counter) {
        engine::Text* t = counter ? counter->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }

    hud_test::HudWorld hud_;
    GameUI* ui_ = nullptr;
    LevelController* lc_ = nullptr;
    game::PlayerController* player_ = nullptr;
};

TEST_F(GameUITest, TheFirstTouchStartsTheLevelAndLaterTouchesOnlyMove) {
    // The hostage has to exist before the first press, because that press makes the arrows. H2,
    // created after it, gets none from the second press, which is why the count stays at 1.
    engine::GameObject* hostage = Hostage("H1", {0.5f, 0.5f});
    ASSERT_TRUE(ui::UIManager::Instance().IsUIOpened("MainUI"));
    ASSERT_FALSE(ui_->WeaponRoot->activeSelf());
    Press({540, 600});
    EXPECT_TRUE(lc_->IsGameStart);
    EXPECT_FALSE(ui::UIManager::Instance().IsUIOpened("MainUI"));
    EXPECT_TRUE(ui_->WeaponRoot->activeSelf());
    EXPECT_TRUE(game::CamAnim::Instance->mPlaying);
    EXPECT_TRUE(player_->mPressing);
    ASSERT_EQ(ui_->arrows.size(), 1u);
    EXPECT_EQ(ui_->arrows[0].first.get(), &hostage->transform());
    EXPECT_TRUE(ui_->ArrowOf(hostage->transform())->transform().Find(GameUI::kArrowPointerChild));
    Release({540, 600});
    EXPECT_FALSE(player_->mPressing);

    Hostage("H2", {0.2f, 0.2f});
    Press({540, 600});
    EXPECT_EQ(ui_->arrows.size(), 1u) << "a later press adds no arrows";
    EXPECT_TRUE(player_->mPressing);
}

TEST_F(GameUITest, JoystickAxesReachThePlayerEveryFrameWithTheArrowsPlaced) {
    // The target is above the screen, so its arrow is one that has to show; a target in the middle
    // would leave it hidden whatever the frame did.
    engine::GameObject* off = Hostage("Off", {0.5f, 1.2f});
    Press({540, 600});
    engine::GameObject* arrow = ui_->ArrowOf(off->transform());
    ASSERT_TRUE(arrow);
    // The press only creates the arrow, switched off. Showing and placing it is left to the next
    // frame.
    EXPECT_FALSE(arrow->activeSelf());
    struct Step {
        vec2 to;
        vec2 axes;
    };
    // Drags are given in multiples of the radius, so the expected axes hold for any joystick size:
    // r/2 to the right gives 0.5, r down gives -1, and 3r to the left is clamped to -1.
    const float r = Stick().radius;
    for (Step s : {Step{{540 + r / 2, 600}, {0.5f, 0}}, Step{{540, 600 - r}, {0, -1}},
                   Step{{540 - 3 * r, 600}, {-1, 0}}}) {
        Drag(s.to);
        Frame();
        EXPECT_NEAR(player_->mMoveInput.x, s.axes.x, 1e-4f);
        EXPECT_NEAR(player_->mMoveInput.y, s.axes.y, 1e-4f);
        EXPECT_TRUE(arrow->activeSelf()) << "the arrow was placed in the same frame";
    }
    Release({540, 600});
    Frame();
    // After the release the frame must send a zero input, not leave the last drag of {-1, 0} in
    // force.
    EXPECT_EQ(player_->mMoveInput, vec2(0));
}

TEST_F(GameUITest, TheJoystickIsDrawnUnderTheFingerOnlyWhilePressed) {
    ASSERT_TRUE(ui_->JoystickBase && ui_->JoystickKnob);
    engine::GameObject& base = ui_->JoystickBase->gameObject();
    // Centre and width of a widget on the logical screen (the root canvas is at scale 1).
    auto centre = [](engine::RectTransform& t) {
        const auto c = t.GetWorldCorners();
        // Corners 0 and 2 are diagonally opposite, so their mean is the centre and their x
        // difference the width, wherever the pivot lies.
        return vec2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    };
    auto width = [](engine::RectTransform& t) {
        const auto c = t.GetWorldCorners();
        return c[2].x - c[0].x;
    };
    Frame();
    EXPECT_FALSE(base.activeInHierarchy()) << "nothing is drawn before a press";
    const float r = Stick().radius;
    const vec2 at{300, 500};
    Press(at);
    Frame();
    // activeInHierarchy also takes the parents into account, so this holds only if the joystick is
    // really on display. ASSERT stops here because positions of a hidden widget would prove
    // nothing.
    ASSERT_TRUE(base.activeInHierarchy());
    ASSERT_TRUE(ui_->JoystickKnob->gameObject().activeInHierarchy());
    EXPECT_NEAR(glm::distance(centre(*ui_->JoystickBase), at), 0.0f, 0.5f);
    // The drawn base must span the same radius that scales the input, otherwise the knob would
    // reach full deflection away from the visible rim.
    EXPECT_NEAR(width(*ui_->JoystickBase), 2 * r, 0.5f);
    EXPECT_NEAR(width(*ui_->JoystickKnob), 2 * Stick().knobRadius, 0.5f);
    EXPECT_NEAR(glm::distance(centre(*ui_->JoystickKnob), at), 0.0f, 0.5f);
    // Pairs a finger position with the expected knob centre. Half a radius to the right is inside
    // the rim, so the knob sits under the finger.
    const struct {
        vec2 to, knob;
    } drags[] = {{{300 + r / 2, 500}, {300 + r / 2, 500}},
                 {{300, 500 - 3 * r}, {300, 500 - r}}};  // past the rim the knob stays on it
    for (const auto& d : drags) {
        Drag(d.to);
        Frame();
        EXPECT_NEAR(glm::distance(centre(*ui_->JoystickKnob), d.knob), 0.0f, 0.5f);
        EXPECT_NEAR(glm::distance(centre(*ui_->JoystickBase), at), 0.0f, 0.5f) << "the base stays";
    }
    Release(at);
    Frame();
    EXPECT_FALSE(base.activeInHierarchy());
    // The next press draws it where that press lands.
    Press({800, 900});
    Frame();
    EXPECT_NEAR(glm::distance(centre(*ui_->JoystickBase), vec2(800, 900)), 0.0f, 0.5f);
}

TEST_F(GameUITest, OffScreenArrowsSitOnTheInsetBorderAndPointAtTheirTarget) {
    struct Case {
        vec2 viewport;
        bool shown;
        vec2 anchored;
        vec2 up;
    };
    // On the 1080 by 1920 screen the last row projects to (1620, 480), which is (1080, -480) from
    // the centre (540, 960). The line from the centre is cut where x reaches 1030, 490 out, so y
    // drops by 480/1080 * 490, about 218, to 742. The second row, 0.95 * 1920 = 1824, is still
    // below the 1870 limit and keeps its own height.
    const Case cases[] = {
        {{0.5f, 1.2f}, true, {540, 1870}, {0, 1}},   // straight above: clamped to the top
        {{0.5f, 0.95f}, true, {540, 1824}, {0, 1}},  // the top band counts as off screen
        {{0.5f, 0.5f}, false, {}, {}},
        {{0.5f, 0.89f}, false, {}, {}},             // just under the band
        {{-0.5f, 0.5f}, true, {50, 960}, {-1, 0}},  // far left
        {{1.5f, 0.25f}, true, {1030, 960 - 480.0f / 1080 * 490}, {0.9f, -0.4f}},
    };
    std::vector<engine::GameObject*> targets;
    // All targets share one name, so the lookups below can only tell their arrows apart by
    // transform.
    for (const Case& c : cases) targets.push_back(Hostage("T", c.viewport));
    Press({540, 600});
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::GameObject* arrow = ui_->ArrowOf(targets[i]->transform());
        ASSERT_TRUE(arrow);
        // Fixing the size makes the expected border independent of the arrow's own layout: 50,
        // 1030 and 1870 are each 50, half this size, in from a screen edge. It has to be set
        // before the frame that places the arrows.
        static_cast<engine::RectTransform&>(arrow->transform()).SetSizeDelta({100, 100});
    }
    Frame();
    for (size_t i = 0; i < targets.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "viewport " << c.viewport.x << ", " << c.viewport.y);
        engine::GameObject* arrow = ui_->ArrowOf(targets[i]->transform());
        EXPECT_EQ(arrow->activeSelf(), c.shown);
        // Hidden rows have no expected place, and their zero up vector must not reach normalize,
        // which would divide by zero.
        if (!c.shown) continue;
        const vec2 at = static_cast<engine::RectTransform&>(arrow->transform()).anchoredPosition();
        EXPECT_NEAR(at.x, c.anchored.x, 0.5f);
        EXPECT_NEAR(at.y, c.anchored.y, 0.5f);
        const vec3 up = arrow->transform().Find(GameUI::kArrowPointerChild)->up();
        const vec2 want = glm::normalize(c.up);
        // The first five rows point along an axis and are compared exactly. The sixth is a
        // diagonal whose true direction is about (0.914, -0.406); the table holds only a rounded
        // one, so bounds are used.
        if (i < 5) {
            EXPECT_NEAR(up.x, want.x, 1e-3f);
            EXPECT_NEAR(up.y, want.y, 1e-3f);
        } else {
            EXPECT_GT(up.x, 0.8f);
            EXPECT_LT(up.y, -0.3f);
        }
    }
}

TEST_F(GameUITest, RemoveArrowRemovesOnlyThatTargetsArrow) {
    engine::GameObject* a = Hostage("A", {0.5f, 1.2f});
    engine::GameObject* b = Hostage("B", {-0.5f, 0.5f});
    // Has no arrow of its own, so removing its arrow must leave the other two alone.
    engine::GameObject* stranger = TargetAt("Stranger", {0.5f, 0.5f});
    Press({540, 600});
    // A Ref turns false once its object is destroyed, so the test can ask whether the arrow still
    // exists; a raw pointer would dangle.
    engine::Ref<engine::GameObject> arrowA = ui_->ArrowOf(a->transform());
    engine::Ref<engine::GameObject> arrowB = ui_->ArrowOf(b->transform());
    ASSERT_TRUE(arrowA && arrowB);
    ui_->RemoveArrow(stranger->transform());
    ui_->RemoveArrow(a->transform());
    // Destruction lands at the end of a frame, so the Ref to A's arrow is checked only after one.
    Frame();
    EXPECT_FALSE(arrowA);
    EXPECT_TRUE(arrowB);
    EXPECT_EQ(ui_->ArrowOf(a->transform()), nullptr);
    EXPECT_EQ(ui_->ArrowOf(b->transform()), arrowB.get());
    ui_->RemoveArrow(a->transform());  // again: nothing
    EXPECT_EQ(ui_->arrows.size(), 1u);
}

TEST_F(GameUITest, WeaponTogglesFollowTheAmmunition) {
    Press({540, 600});
    struct Case {
        int knife, gun, rifle;
        WeaponType chosen;
    };
    // The first stocked weapon in the order knife, gun, rifle is chosen. The call below reports
    // Gun each time, yet {3, 2, 5} still expects the knife, so the counts decide and not the
    // weapon just used.
    for (Case c :
         {Case{3, 2, 5, WeaponType::Knife}, Case{0, 2, 5, WeaponType::Gun}, Case{0, 1, 5, WeaponType::Gun},
          Case{0, 0, 5, WeaponType::Rifle}, Case{0, 0, 0, WeaponType::Empty}}) {
        SCOPED_TRACE(testing::Message() << c.knife << "/" << c.gun << "/" << c.rifle);
        lc_->KnifeNum = c.knife;
        lc_->GunNum = c.gun;
        lc_->RifleNum = c.rifle;
        ui_->OnWeaponUsed(WeaponType::Gun);
        const int counts[] = {c.knife, c.gun, c.rifle};
        const WeaponType kinds[] = {WeaponType::Knife, WeaponType::Gun, WeaponType::Rifle};
        for (int i = 0; i < 3; ++i) {
            engine::Toggle& t = *ui_->ToggleOf(kinds[i]);
            const bool chosen = kinds[i] == c.chosen;
            EXPECT_EQ(t.isOn(), chosen);
            EXPECT_EQ(Shown(t, GameUI::kSelectedChild), chosen);
            EXPECT_EQ(Shown(t, GameUI::kAmmoBadgeChild), counts[i] > 0);
            if (counts[i] > 0) {
                EXPECT_EQ(t.transform()
                              .Find(GameUI::kAmmoNumChild)
                              ->gameObject()
                              .GetComponent<engine::Text>()
                              ->text(),
                          std::to_string(counts[i]));
            }
        }
        // With all counts at zero the case checks only the toggles, not the player's state.
        if (c.chosen != WeaponType::Empty) {
            EXPECT_EQ(player_->CurWeaponState, c.chosen);
        }
    }
}

TEST_F(GameUITest, EmptyAmmunitionCancelsTheWeaponAndItsToggleReportsNothing) {
    Press({540, 600});
    lc_->KnifeNum = 0;
    lc_->GunNum = 2;
    lc_->RifleNum = 0;
    ui_->OnGetWeapon(WeaponType::Gun);
    ASSERT_EQ(player_->CurWeaponState, WeaponType::Gun);
    // A stocked toggle switched off puts the weapon away.
    ui_->GunToggle->SetIsOn(false);
    EXPECT_EQ(player_->CurWeaponState, WeaponType::Empty);
    EXPECT_FALSE(Shown(*ui_->GunToggle, GameUI::kSelectedChild));
    ui_->GunToggle->SetIsOn(true);
    ASSERT_EQ(player_->CurWeaponState, WeaponType::Gun);
    // The last bullet: the bar offers nothing and an empty toggle arms nothing.
    lc_->GunNum = 0;
    ui_->OnWeaponUsed(WeaponType::Gun);
    EXPECT_FALSE(ui_->GunToggle->isOn());
    EXPECT_FALSE(Shown(*ui_->GunToggle, GameUI::kAmmoBadgeChild));
    // Puts the gun away first, so the Empty state expected below can't be confused with a gun
    // still held from before; switching the toggle on must leave it Empty.
    player_->CancelWeapon();
    ui_->GunToggle->SetIsOn(true);
    EXPECT_EQ(player_->CurWeaponState, WeaponType::Empty);
    EXPECT_FALSE(Shown(*ui_->GunToggle, GameUI::kSelectedChild));
}

TEST_F(GameUITest, APickupSelectsItsWeaponAfterTheDefault) {
    Press({540, 600});
    // With knives in stock the default choice would be the knife, so a selected rifle shows that
    // the pickup overrides it. The counts are set before the call, as the toggles are refreshed
    // from them.
    lc_->KnifeNum = 2;
    lc_->RifleNum = 3;
    ui_->OnGetWeapon(WeaponType::Rifle);
    EXPECT_TRUE(ui_->RifleToggle->isOn());
    EXPECT_FALSE(ui_->KnifeToggle->isOn());
    EXPECT_EQ(player_->CurWeaponState, WeaponType::Rifle);
}

TEST_F(GameUITest, KillsCountDownAndTheLastOpensTheGate) {
    // The barrier is created under the name the screen knows it by, and has to exist before the
    // kill that brings the counter to 0.
    engine::Ref<engine::GameObject> gate = engine::CreateGameObject(GameUI::kObjectiveBarrier);
    ui_->SetEnemyNum(2);
    EXPECT_EQ(CounterText(ui_->enemyUI.get()), "2");
    ui_->KillEnemy();
    EXPECT_EQ(CounterText(ui_->enemyUI.get()), "1");
    EXPECT_TRUE(gate->activeSelf());
    ui_->KillEnemy();
    EXPECT_EQ(CounterText(ui_->enemyUI.get()), "0");
    EXPECT_FALSE(gate->activeSelf());
    // The counter isn't held at zero: a third kill with two enemies set shows "-1".
    ui_->KillEnemy();
    EXPECT_EQ(CounterText(ui_->enemyUI.get()), "-1");
}

TEST_F(GameUITest, RescuesCountFollowersAndTheThirdDistinctHostageOpensTheGate) {
    engine::Ref<engine::GameObject> gate = engine::CreateGameObject(GameUI::kObjectiveBarrier);
    const std::string start = CounterText(ui_->hostagesUI.get());
    ASSERT_EQ(start, "0");
    struct Step {
        const char* code;  // null: a follower is lost
        const char* shown;
        bool open;
    };
    // The counter and the gate follow different numbers. Losing a follower drops the counter to 1
    // but forgets no code, and rescuing B again brings it back to 2 while only A and B are
    // distinct. Counting calls would open the gate at that third rescue; only C makes three
    // distinct codes.
    for (Step s : {Step{"A", "1", false}, Step{"B", "2", false}, Step{nullptr, "1", false},
                   Step{"B", "2", false}, Step{"C", "3", true}}) {
        if (s.code)
            ui_->RescueHostage(s.code);
        else
            ui_->HostageDead();
        EXPECT_EQ(CounterText(ui_->hostagesUI.get()), s.shown);
        EXPECT_EQ(!gate->activeSelf(), s.open) << (s.code ? s.code : "lost");
    }
    EXPECT_EQ(ui_->hostageList, (std::vector<std::string>{"A", "B", "C"}));
}

// The level number stays on the in-level screen once play starts and the main screen is gone, and each
// opening shows the stored level, laid out while the row is still hidden.
TEST_F(GameUITest, TheScreenShowsTheStoredLevelNumber) {
    auto shown = [](GameUI& screen) {
        std::string digits;
        if (!screen.Level) return std::string("<no level row>");
        // Joins the digits of the active children in order, so 12 reads as "12" from two cells and
        // unused cells that are switched off add nothing. Text is looked up among inactive objects
        // too, since the row may still be hidden.
        for (engine::Transform* child : screen.Level->NumRoot->children())
            if (child->gameObject().activeSelf())
                if (auto* t = child->gameObject().GetComponentInChildren<engine::Text>(true))
                    digits += t->text();
        return digits;
    };
    EXPECT_EQ(shown(*ui_), std::to_string(game::PlayerData::Instance().CurLevel()));
    // One level with a single digit and one with two, so the number of cells in use has to change
    // between openings.
    for (int level : {7, 12}) {
        game::PlayerData::Instance().SetCurLevel(level);
        ui::UIManager::Instance().Close("GameUI");
        Frame();
        ui::UIManager::Instance().Open("GameUI");
        Frame();
        // The instance is read again after each opening, because the pointer fetched before Close
        // may no longer be the current screen.
        GameUI* reopened = GameUI::Instance.get();
        ASSERT_TRUE(reopened);
        EXPECT_EQ(shown(*reopened), std::to_string(level));
    }
    // Over the main screen the row waits; the first touch shows it with the weapon bar.
    GameUI& screen = *GameUI::Instance;
    ASSERT_TRUE(ui::UIManager::Instance().IsUIOpened("MainUI"));
    EXPECT_FALSE(screen.Level->gameObject().activeInHierarchy());
    // Press and Release reach the joystick through ui_, so it has to point at the reopened screen.
    ui_ = &screen;
    Frame();
    Press({540, 700});
    Release({540, 700});
    Frame();
    EXPECT_FALSE(ui::UIManager::Instance().IsUIOpened("MainUI"));
    EXPECT_TRUE(screen.Level->gameObject().activeInHierarchy());
    EXPECT_EQ(shown(screen), "12");
}

}  // namespace
