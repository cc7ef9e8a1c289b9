/*
 * Checks the player's state machine: walking, hiding in covers, blending into walls, crawling, and
 * the footsteps that guards hear. Some tests move the body into shipped objects and let their
 * contacts do the work, while others call entry points such as Hide, ToChangeColor and ToCrawl
 * directly to fix the exact order. Walls and crawl zones keep the objects being touched in static
 * Atoutched lists, which the player's leave methods consult to choose the next state. Tests that
 * skip the contacts therefore have to keep those lists up to date themselves, before they call the
 * player.
 */
#include <algorithm>
#include "engine/anim/animator.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/color_change_anim.h"
#include "game/game_layers.h"
#include "game/gameplay_names.h"
#include "game/gameplay_services.h"
#include "game/hiding_obj.h"
#include "tests/game/gameplay/gameplay_fixture.h"

using namespace game;
using engine::vec2;
using engine::vec3;
using State = PlayerController::State;

namespace {

class PlayerStatesTest : public gameplay_test::GameplayFixture {
  protected:
    // Two frames run after the spawn, since the player's first frame is what gives him his idle
    // state and his health.
    void SetUp() override {
        GameplayFixture::SetUp();
        MakeLevel();
        player = SpawnPlayer();
        ASSERT_NE(player, nullptr);
        Step(2);
    }
    // Progress of the camouflage on the first body mesh that has the animation, inactive ones
    // included. The value -1 means none was found and fails the range checks made on it.
    float camo() {
        auto anims = player->gameObject().GetComponentsInChildren<ColorChangeAnim>(true);
        return anims.empty() ? -1.0f : anims.front()->value();
    }
    PlayerController* player = nullptr;
};

TEST_F(PlayerStatesTest, FirstFrameGivesIdleAndFullHealth) {
    EXPECT_EQ(player->CurState, State::Idle);
    EXPECT_EQ(player->mHp, 15);
    EXPECT_EQ(player->mMaxHp, 15);
    EXPECT_EQ(player->mAttack, 3);
    // Poses as they are checked in this file: 0 standing, 1 walking, 2 and 3 crawling still and
    // moving, 4 and 5 sliding along a wall one way or the other, 6 and 7 standing still against
    // it.
    EXPECT_EQ(player->action(), 0);
}

TEST_F(PlayerStatesTest, InputStartsAndStopsMoving) {
    player->SetMoving(vec2(0, 1));  // before StartMove: ignored
    EXPECT_EQ(player->mMoveInput, vec2(0));
    // Opens the press; from here on SetMoving is accepted. The state stays Idle until the input is
    // not zero, so touching the stick without pushing it does not start a walk.
    player->StartMove();
    Step(3);
    EXPECT_EQ(player->CurState, State::Idle) << "a press with zero input does not move";
    player->SetMoving(vec2(0, 1));
    Step(3);
    EXPECT_EQ(player->CurState, State::Moving);
    EXPECT_EQ(player->action(), 1);
    auto* body = player->GetComponent<engine::Rigidbody>();
    // Full input reaches MaxSpeed at once; the body's damping then takes a little off each step.
    EXPECT_GT(glm::length(body->velocity()), 0.75f * player->MaxSpeed);
    EXPECT_LE(glm::length(body->velocity()), player->MaxSpeed + 1e-3f);
    // Up on the joystick walks along the template's forward axis (+z: up the screen).
    EXPECT_GT(glm::dot(player->transform().forward(), player->Forward), 0.99f);
    EXPECT_GT(glm::dot(player->transform().forward(), vec3(0, 0, 1)), 0.99f);
    player->EndMove();
    Step(1);
    EXPECT_EQ(player->CurState, State::Idle);
    EXPECT_EQ(player->action(), 0);
    // Walking leaves entries in the trail, and ending the move does not wipe them.
    EXPECT_FALSE(player->trail.empty());
}

// The body's velocity is mostly vertical while the stick rests in the middle of a press (a step of
// gravity at rest, a push out of the floor): the player still turns only about the vertical. A body
// turned to face the floor lays its capsule flat; beside a wall the capsule reaches through it and
// the body is pushed out on the far side, out of the level.
TEST_F(PlayerStatesTest, ThePlayerStaysUprightWhateverItsVelocity) {
    struct Case {
        const char* name;
        vec2 input;
        vec3 velocity;
        vec3 facing;  // expected horizontal facing; zero: the facing before the step
    };
    const Case cases[] = {
        {"a step of gravity, stick centred", vec2(0), vec3(0, -0.196f, 0), vec3(0)},
        {"pushed up out of the floor, stick centred", vec2(0), vec3(0, 2, 0), vec3(0)},
        {"falling while walking east", vec2(1, 0), vec3(0, -3, 0), vec3(1, 0, 0)},
    };
    auto* body = player->GetComponent<engine::Rigidbody>();
    // Each case starts from the same spot and walks toward +z for two frames, so there is a
    // definite facing to keep or to turn away from.
    for (const Case& c : cases) {
        player->transform().SetPosition(vec3(0, 0.05f, 0));
        player->StartMove();
        player->SetMoving(vec2(0, 1));
        Step(2);
        ASSERT_EQ(player->CurState, State::Moving) << c.name;
        const vec3 before = player->transform().forward();
        player->SetMoving(c.input);
        // Written after the input and just before a single frame, so that frame has to work out
        // the facing from this velocity together with the stick.
        body->SetVelocity(c.velocity);
        Step(1);
        const vec3 forward = player->transform().forward();
        // Above 0.999 means less than 3 degrees of tilt. The check on forward.y catches the same
        // fault from the other side: a player looking into the floor.
        EXPECT_GT(glm::dot(player->transform().up(), vec3(0, 1, 0)), 0.999f) << c.name;
        EXPECT_NEAR(forward.y, 0.0f, 1e-3f) << c.name;
        // The first two cases centre the stick and expect the facing from before the frame. The
        // third pushes it to (1, 0) and expects +x, although the fall is the larger part of its
        // velocity.
        const vec3 want = c.facing == vec3(0) ? before : c.facing;
        EXPECT_GT(glm::dot(forward, want), 0.99f) << c.name;
        // Half a second lets the pushed or falling body settle, so a capsule that had tipped over
        // would show as a wrong resting height.
        Seconds(0.5);
        EXPECT_NEAR(player->transform().position().y, 0.05f, 0.02f)
            << c.name << ": not standing on the floor";
        player->EndMove();
        Step(2);
    }
}

// Covers are tracked one by one, so where two overlap, leaving the first must not reveal the
// player. Both are entered by direct calls while he stands 10 m away, which keeps their triggers
// out of the test.
TEST_F(PlayerStatesTest, CoversNestAndLeavingTheLastGivesMoving) {
    engine::GameObject* a = Spawn("LevelObjects/Cover", vec3(10, 0, 0));
    engine::GameObject* b = Spawn("LevelObjects/Cover", vec3(12, 0, 0));
    HidingObj& ha = *a->GetComponent<HidingObj>();
    HidingObj& hb = *b->GetComponent<HidingObj>();
    player->Hide(ha);
    player->Hide(hb);
    EXPECT_EQ(player->CurState, State::Hiding);
    EXPECT_TRUE(player->IsHiding());
    EXPECT_EQ(player->gameObject().layer(), game::layers::kHiddenPlayer);
    EXPECT_EQ(ha.CurState, HidingObj::State::Changing);
    player->LeaveHide(ha);
    EXPECT_EQ(player->CurState, State::Hiding);
    player->LeaveHide(hb);
    // Moving is what leaving the last cover sets at once, even though no stick is pressed and no
    // frame has run.
    EXPECT_EQ(player->CurState, State::Moving);
    EXPECT_EQ(player->gameObject().layer(), game::layers::kPlayer);
}

// Walking into and out of a shipped cover, through its trigger: the cover takes the player's colour as it
// fades, and every body mesh of the shipped skin (body, head, arms in their own colours) gets its own
// colour back.
TEST_F(PlayerStatesTest, ACoverTakesThePlayersColourAndEachMeshKeepsItsOwn) {
    engine::GameObject* cover = Spawn("LevelObjects/Cover", vec3(10, 0, 0));
    Step(1);
    // Pairs each renderer with its current colour, so that later readings can be matched by
    // renderer and not by position in the list. Inactive children are included, and renderers
    // without a material are left out.
    auto colours = [](engine::GameObject& root) {
        std::vector<std::pair<engine::MeshRenderer*, engine::Color>> out;
        for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true))
            if (const engine::Material* m = r->sharedMaterial()) out.emplace_back(r, m->GetColor("_Color"));
        return out;
    };
    const auto skin = colours(player->gameObject());
    // At least three different colours are needed for the test to mean anything: with a single
    // one, giving every mesh the same colour back would pass unnoticed.
    std::vector<engine::Color> distinct;
    for (const auto& [r, c] : skin)
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) distinct.push_back(c);
    ASSERT_GE(distinct.size(), 3u) << "the shipped skin colours its parts differently";
    const auto own = colours(*cover);
    ASSERT_FALSE(own.empty());
    const vec3 tint(player->OringinColor);

    // Placed inside the cover instead of walked there; the two frames let the trigger report the
    // contact.
    player->transform().SetPosition({10, 0.05f, 0});
    Step(2);
    ASSERT_EQ(player->CurState, State::Hiding);
    // The fade takes about a second, so 1.2 s sees it finished.
    Seconds(1.2);
    for (const auto& [r, c] : colours(*cover)) {
        const vec3 before =
            vec3(std::find_if(own.begin(), own.end(), [&](auto& o) { return o.first == r; })->second);
        // The cover must have come more than half the way to the player's colour. A mesh that
        // began 0.8 away has to end less than 0.4 away.
        EXPECT_LT(glm::distance(vec3(c), tint), 0.5f * glm::distance(before, tint))
            << r->gameObject().name() << " does not show the player's colour";
        EXPECT_NEAR(c.a, HidingObj::kHiddenAlpha, 0.02f);
    }

    player->transform().SetPosition({20, 0.05f, 0});
    Step(2);
    ASSERT_EQ(player->CurState, State::Moving);
    for (const auto& [r, c] : colours(player->gameObject())) {
        const auto was = std::find_if(skin.begin(), skin.end(), [&](auto& o) { return o.first == r; });
        ASSERT_NE(was, skin.end());
        // Compared exactly and only two frames after leaving: the player's own colours are put
        // back, not faded back. The cover does fade, so it gets 1.5 s and a tolerance.
        EXPECT_EQ(c, was->second) << r->gameObject().name();
        EXPECT_TRUE(r->gameObject().activeSelf() || !was->first->gameObject().activeSelf());
    }
    Seconds(1.5);
    for (const auto& [r, c] : colours(*cover)) {
        const auto was = std::find_if(own.begin(), own.end(), [&](auto& o) { return o.first == r; });
        EXPECT_NEAR(glm::distance(vec3(c), vec3(was->second)), 0.0f, 0.02f) << r->gameObject().name();
        EXPECT_NEAR(c.a, 1.0f, 0.02f);
    }
}

// The shipped wall and crawl zone, through their contacts: walking into the wall blends the player in,
// sliding along it while pressing picks the slide pose by side and releasing the stick its still pose;
// walking away ends it. The crawl zone's trigger makes the player crawl, still or moving, and leaving
// it stands him up.
TEST_F(PlayerStatesTest, AShippedWallAndCrawlZoneMetByWalking) {
    engine::GameObject* wall = Spawn("LevelObjects/CamoWall", vec3(20, 0, 0));
    // Stretched along z, so the short slides below do not run off its end.
    wall->transform().SetLocalScale({1, 2.5f, 6});
    engine::GameObject* zone = Spawn("LevelObjects/CrawlZone", vec3(0, 0, 20));
    // The stick's axes for a world direction.
    auto stick = [&](vec3 d) { return vec2(glm::dot(d, player->Right), glm::dot(d, player->Forward)); };
    // Leaves the stick pressed when the time is up, so a caller that wants the still pose has to
    // call EndMove.
    auto walk = [&](vec3 d, double seconds) {
        player->StartMove();
        player->SetMoving(stick(d));
        Seconds(seconds);
    };
    player->transform().SetPosition({18.6f, 0.05f, 0});
    Step(1);
    walk({0.3f, 0, 0}, 0.4);
    ASSERT_EQ(player->CurState, State::ColorChanged) << "walking into the wall did not blend in";
    EXPECT_EQ(ColorChangeObj::Atoutched.size(), 1u);
    EXPECT_EQ(player->gameObject().layer(), game::layers::kHiddenPlayer);
    struct Slide {
        vec3 along;
        int sliding, still;
    };
    // Each row gives a direction along the wall, the pose while sliding that way and the pose that
    // remains after release. Sliding toward +z gives 4 and then 6, toward -z 5 and then 7.
    for (Slide sl : {Slide{{0, 0, 1}, 4, 6}, Slide{{0, 0, -1}, 5, 7}}) {
        // The extra 0.15 toward the wall keeps the body pressed against it; a push purely along z
        // could lose the contact and end the blend.
        walk(sl.along * 0.4f + vec3(0.15f, 0, 0), 0.2);
        ASSERT_EQ(player->CurState, State::ColorChanged);
        EXPECT_EQ(player->action(), sl.sliding) << "sliding " << sl.along.z;
        player->EndMove();
        Step(2);
        EXPECT_EQ(player->action(), sl.still) << "still after sliding " << sl.along.z;
    }
    walk({-1, 0, 0}, 0.5);
    player->EndMove();
    Step(2);
    EXPECT_NE(player->CurState, State::ColorChanged) << "walking away did not end the blend";
    EXPECT_EQ(player->gameObject().layer(), game::layers::kPlayer);
    // The list is static, so an entry left here would still count as a touched wall in whatever
    // runs next.
    EXPECT_TRUE(ColorChangeObj::Atoutched.empty());

    player->transform().SetPosition({0, 0.05f, 20});
    Step(2);
    ASSERT_EQ(player->CurState, State::Crawl) << "entering the crawl zone";
    EXPECT_EQ(player->action(), 2);
    // A slight push for a tenth of a second shows the moving pose while keeping the body well
    // inside the zone.
    walk({0, 0, 0.05f}, 0.1);
    EXPECT_EQ(player->CurState, State::Crawl);
    EXPECT_EQ(player->action(), 3) << "crawling on";
    player->EndMove();
    player->transform().SetPosition({0, 0.05f, 30});
    Step(3);
    EXPECT_NE(player->CurState, State::Crawl);
    EXPECT_TRUE(ColorChangeObjCrawl::Atoutched.empty());
    EXPECT_TRUE(zone->activeSelf());
}

TEST_F(PlayerStatesTest, HidingSpotFadeIsUnclampedAndReversesFromWhereItStood) {
    engine::GameObject* c = Spawn("LevelObjects/Cover", vec3(10, 0, 0));
    HidingObj& h = *c->GetComponent<HidingObj>();
    Step(1);  // its first frame resets the state
    h.DoChange(engine::Color(1));
    // Half a second brings the fade to about 0.5, so a full change takes one second.
    Seconds(0.5);
    const float half = h.fade();
    EXPECT_NEAR(half, 0.5f, 0.03f);
    // Reversing has to count down from the value reached. If it first jumped to the finished fade,
    // the reading one frame later would be above half.
    h.Reverse();
    Step(1);
    EXPECT_LT(h.fade(), half);
    Seconds(1.0);
    EXPECT_EQ(h.CurState, HidingObj::State::None);
    // The fade is not held at zero: the last frame may carry it slightly below, hence the
    // comparison with at most zero.
    EXPECT_LE(h.fade(), 0.0f);
}

struct Touch {
    const char* name;
    std::vector<const char*> steps;  // +W/-W wall 1, +V/-V wall 2, +C/-C crawl zone
    State expect;
    int expectLayer;
    const char* colourFrom;  // "W", "C" or "" (camouflage colour's origin)
};

TEST_F(PlayerStatesTest, LeavingFallsBackBetweenWallsAndCrawlZones) {
    engine::GameObject* w1 = Spawn("LevelObjects/CamoWall", vec3(20, 0, 0));
    engine::GameObject* w2 = Spawn("LevelObjects/CamoWall", vec3(20, 0, 5));
    engine::GameObject* cz = Spawn("LevelObjects/CrawlZone", vec3(25, 0, 0));
    auto* wall1 = w1->GetComponent<ColorChangeObj>();
    auto* wall2 = w2->GetComponent<ColorChangeObj>();
    auto* zone = cz->GetComponent<ColorChangeObjCrawl>();
    // Two colours with no channel in common, so the camouflage colour read back later tells
    // whether it came from the wall or from the zone.
    wall1->Color = engine::Color(1, 0, 1, 1);
    zone->OringinColor = engine::Color(0, 1, 0, 1);
    const int P = game::layers::kPlayer, H = game::layers::kHiddenPlayer;
    // Leaving one object falls back to whatever is still touched. For +W, +C, -C the player
    // blends, crawls, then finds the wall still in its list and blends again, on the hidden layer
    // and in the wall's colour.
    const std::vector<Touch> cases = {
        {"wall then leave", {"+W", "-W"}, State::Moving, P, ""},
        {"two walls, leave first", {"+W", "+V", "-W"}, State::ColorChanged, P, ""},
        // Leaving a wall puts the body on the player layer before the fallback, which finds the player
        // crawling already and only recolours.
        {"wall, zone, leave wall", {"+W", "+C", "-W"}, State::Crawl, P, "C"},
        {"wall, zone, leave zone", {"+W", "+C", "-C"}, State::ColorChanged, H, "W"},
        {"zone then leave", {"+C", "-C"}, State::Moving, P, ""},
    };
    for (const Touch& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The lists outlive a case, so they are emptied and the player is reset; a wall left over
        // would turn the next fallback into ColorChanged.
        ColorChangeObj::Atoutched.clear();
        ColorChangeObjCrawl::Atoutched.clear();
        player->ToAlive();
        for (const char* s : tc.steps) {
            const std::string st = s;
            // Plays the part of the contact. The list is changed before the player is told,
            // because the leave methods read it to decide where to fall back; in the other order
            // the object just left would still look touched.
            if (st == "+W" || st == "+V") {
                ColorChangeObj* w = st == "+W" ? wall1 : wall2;
                ColorChangeObj::Atoutched.push_back(w);
                player->ToChangeColor(*w);
            } else if (st == "-W" || st == "-V") {
                ColorChangeObj* w = st == "-W" ? wall1 : wall2;
                std::erase_if(ColorChangeObj::Atoutched, [&](auto& r) { return r == w; });
                player->LeaveChangeColor();
            } else if (st == "+C") {
                ColorChangeObjCrawl::Atoutched.push_back(zone);
                player->ToCrawl(*zone);
            } else {
                ColorChangeObjCrawl::Atoutched.clear();
                player->LeaveCrawl();
            }
        }
        EXPECT_EQ(player->CurState, tc.expect);
        EXPECT_EQ(player->gameObject().layer(), tc.expectLayer);
        // Blending and crawling count as hiding too, so of the states expected here only Moving is
        // visible.
        EXPECT_EQ(player->IsHiding(), tc.expect != State::Moving);
        auto anims = player->gameObject().GetComponentsInChildren<ColorChangeAnim>(true);
        ASSERT_FALSE(anims.empty());
        auto* r = anims.front()->GetComponent<engine::MeshRenderer>();
        const engine::Color camo = r->materials()[0]->GetColor(names::kCamoColorProp);
        // An empty colourFrom leaves the colour unchecked, as in the cases that end in Moving.
        if (std::string(tc.colourFrom) == "W") {
            EXPECT_EQ(engine::vec3(camo), engine::vec3(1, 0, 1));
        } else if (std::string(tc.colourFrom) == "C") {
            EXPECT_EQ(engine::vec3(camo), engine::vec3(0, 1, 0));
        }
    }
}

TEST_F(PlayerStatesTest, CamouflageFadesUpOverTheBody) {
    engine::GameObject* w = Spawn("LevelObjects/CamoWall", vec3(20, 0, 0));
    auto* wall = w->GetComponent<ColorChangeObj>();
    // The player is nowhere near the wall, so the contact is entered by hand before the call.
    ColorChangeObj::Atoutched.push_back(wall);
    player->ToChangeColor(*wall);
    EXPECT_EQ(player->action(), 6);
    Seconds(0.25);
    // A quarter of a second reaches 0.5, so the whole fade takes half a second, twice as fast as
    // that of a cover.
    EXPECT_NEAR(camo(), 0.5f, 0.05f);
    Seconds(0.5);
    EXPECT_GE(camo(), 1.0f);
    // The value may pass 1 by part of a frame's progress but must then stop; a fade that kept
    // running would be near 1.5 by now.
    EXPECT_LT(camo(), 1.05f);
}

TEST_F(PlayerStatesTest, EntryPointsIgnoreADeadOrWinningPlayer) {
    engine::GameObject* c = Spawn("LevelObjects/Cover", vec3(10, 0, 0));
    engine::GameObject* z = Spawn("LevelObjects/CrawlZone", vec3(25, 0, 0));
    for (State end : {State::Dead, State::Win}) {
        // The end state is written directly and no frame runs before the checks, so a change could
        // only come from the calls themselves. The empty cover list shows that Hide turned back
        // before recording anything.
        player->CurState = end;
        player->Hide(*c->GetComponent<HidingObj>());
        player->ToCrawl(*z->GetComponent<ColorChangeObjCrawl>());
        player->LeaveCrawl();
        player->LeaveChangeColor();
        EXPECT_EQ(player->CurState, end);
        EXPECT_TRUE(player->mCovers.empty());
    }
}

TEST_F(PlayerStatesTest, FootstepsAlertGuardsOnlyWhileVisible) {
    auto* guard = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 4));
    ASSERT_NE(guard, nullptr);
    // The silent states come first and Moving last, because a guard that has heard a step stays in
    // OnStepNear and would spoil the checks after it.
    for (State s : {State::Hiding, State::ColorChanged, State::Crawl, State::Wait, State::Dead, State::Win}) {
        player->CurState = s;
        // This is the player's footstep, not the fixture's Step that advances frames. No frame
        // runs in this test, so the guard cannot react by sight, and a change of its state must
        // come from the sound.
        player->Step();
        EXPECT_EQ(guard->CurState, BaseEnemy::State::Idle);
    }
    player->CurState = State::Moving;
    player->Step();
    EXPECT_EQ(guard->CurState, BaseEnemy::State::OnStepNear);
}

}  // namespace
