/*
 * Follows hostages from the cage through rescue, walking behind the player, hiding, death and a
 * second rescue. The tests call the trigger handlers directly, in place of physics contacts, and
 * run frames where the movement or animation matters. A rescue or death shows in three places that
 * must agree: the hostage's own flags and cage, the player's `hostages` list, and the calls
 * recorded by `bridge_`.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/cage.h"
#include "game/color_change_anim.h"
#include "game/color_change_obj.h"
#include "game/gameplay_names.h"
#include "game/hiding_obj.h"
#include "game/hostage.h"
#include "game/level_names.h"
#include "tests/game/levels/level_world.h"

namespace {

using engine::GameObject;
using engine::vec3;
using game::Hostage;

class Hostages : public leveltest::LevelWorld {
  protected:
    Hostage* Make(const std::string& code, const vec3& at) {
        const engine::Template* t = engine::Resources::Load("Hostages/Hostage");
        EXPECT_NE(t, nullptr);
        // The quaternion is written with w first, so this is no rotation.
        GameObject* go = engine::Instantiate(*t, at, engine::quat(1, 0, 0, 0));
        // The code is set after the instance exists but before the caller runs its first frame.
        auto* h = go->GetComponent<Hostage>();
        h->hostageCode = code;
        return h;
    }
    // Counts renderers on active objects only, and leaves out those that belong to the cage. The
    // cage is switched on and off by rescue and death, which would otherwise change the number.
    static int ShownMeshes(Hostage& h) {
        int n = 0;
        for (auto* r : h.gameObject().GetComponentsInChildren<engine::MeshRenderer>(false))
            if (!r->GetComponentInParent<game::Cage>(true)) ++n;
        return n;
    }
};

TEST_F(Hostages, ComeToLifeCagedWithAModelAndItsCage) {
    Hostage* h = Make("A", {0, 0, 0});
    Frame();
    // Any of six models may be picked, so the test checks the range and builds the expected child
    // name from the index. The model must be the last child.
    EXPECT_GE(h->renzhiIndex, 1);
    EXPECT_LE(h->renzhiIndex, 6);
    ASSERT_TRUE(h->mCage);
    EXPECT_TRUE(h->mCage->GetComponent<game::Cage>());
    EXPECT_TRUE(h->mCage->activeSelf());
    EXPECT_EQ(h->transform().GetChild(h->transform().childCount() - 1)->name(),
              "HostageModel" + std::to_string(h->renzhiIndex));
    EXPECT_TRUE(h->mAnimator->avatar().valid());
    EXPECT_GT(ShownMeshes(*h), 0);
}

TEST_F(Hostages, FreedTheyFollowTheTrailInRescueOrderWhileTheJoystickIsHeld) {
    game::PlayerController* player = MakePlayer({0, 0, 0});
    Hostage* first = Make("A", {2, 0, 0});
    Hostage* second = Make("B", {4, 0, 0});
    Hostage* third = Make("C", {6, 0, 0});
    Frame();
    // Newest first: trail[k] is (0, 0, -k).
    for (int k = 0; k < 25; ++k) player->trail.push_back(vec3(0, 0, -k));

    // The order of these calls is the order of rescue, and with it the place in the list and the
    // distance kept behind the player.
    first->OnTriggerEnter(player->gameObject());
    second->OnTriggerEnter(player->gameObject());
    third->OnTriggerEnter(player->gameObject());
    ASSERT_EQ(player->hostages.size(), 3u);
    EXPECT_EQ(player->hostages[0].get(), first);
    EXPECT_EQ(player->hostages[2].get(), third);
    EXPECT_EQ(bridge_.rescued, (std::vector<std::string>{"A", "B", "C"}));
    for (Hostage* h : {first, second, third}) {
        EXPECT_TRUE(h->safe);
        EXPECT_FALSE(h->mCage->activeSelf());
    }
    // From the rescue on: 10 and 20 points behind; a trail too short gives its oldest point.
    EXPECT_EQ(first->target, vec3(0, 0, -10));
    EXPECT_EQ(second->target, vec3(0, 0, -20));
    // The third place would be 30 points back, but the 25 points end at index 24.
    EXPECT_EQ(third->target, vec3(0, 0, -24));

    // Released joystick: they turn but stand.
    Frame(0.1);
    EXPECT_EQ(first->transform().position(), vec3(2, 0, 0));
    EXPECT_FALSE(first->mAnimator->GetBool(game::level_names::kWalkingFlag));
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // that the hostage faces its target.
    EXPECT_NEAR(glm::dot(first->transform().forward(), glm::normalize(first->target - vec3(2, 0, 0))), 1.0f,
                1e-4f);

    player->StartMove();
    Frame(0.1);
    const float step = first->speed * 0.1f;
    EXPECT_NEAR(glm::distance(first->transform().position(), vec3(2, 0, 0)), step, 1e-4f);
    EXPECT_TRUE(first->mAnimator->GetBool(game::level_names::kWalkingFlag));
    // Six seconds for a way of about 10.2 units. The exact comparison below holds only if the last
    // step is shortened to end on the target.
    Frames(60, 0.1);
    EXPECT_EQ(first->transform().position(), first->target) << "walks onto its point, never past it";
    player->EndMove();
    Frame();
    EXPECT_FALSE(second->mAnimator->GetBool(game::level_names::kWalkingFlag));
}

// Not toward the world origin, where `target` starts.
TEST_F(Hostages, RescuedWithAnEmptyTrailTheyTargetWhereTheyStand) {
    game::PlayerController* player = MakePlayer();
    Hostage* h = Make("A", {3, 0, 1});
    Frame();
    player->trail.clear();
    h->OnTriggerEnter(player->gameObject());
    EXPECT_EQ(h->target, vec3(3, 0, 1));
}

TEST_F(Hostages, RescueReportsItsCodeOnceAndAgainAfterAGuardsKill) {
    game::PlayerController* player = MakePlayer();
    Hostage* h = Make("H7", {1, 0, 0});
    Frame();
    h->OnTriggerEnter(player->gameObject());
    // A second touch while the hostage is already safe changes nothing and reports no second code.
    h->OnTriggerEnter(player->gameObject());
    EXPECT_EQ(bridge_.rescued, std::vector<std::string>{"H7"});

    // Death takes back the rescue: the cage returns, the player's list loses the entry, and the
    // death and the removed arrow are each reported once. The repeated call further down must not
    // report them again.
    h->Dead();
    EXPECT_TRUE(h->dead);
    EXPECT_FALSE(h->safe);
    EXPECT_TRUE(h->mCage->activeSelf());
    EXPECT_TRUE(player->hostages.empty());
    EXPECT_EQ(bridge_.hostageDeaths, 1);
    EXPECT_EQ(bridge_.removedArrows, 1);
    h->Dead();
    EXPECT_EQ(bridge_.hostageDeaths, 1);
    EXPECT_EQ(bridge_.removedArrows, 1);

    // A dead hostage can be freed like a caged one, and reports the same code a second time.
    h->OnTriggerEnter(player->gameObject());
    EXPECT_EQ(bridge_.rescued, (std::vector<std::string>{"H7", "H7"}));
    EXPECT_FALSE(h->dead);
    EXPECT_EQ(player->hostages.size(), 1u);
}

TEST_F(Hostages, OneThatDiesLeavesAGapTheOthersClose) {
    game::PlayerController* player = MakePlayer();
    Hostage* a = Make("A", {1, 0, 0});
    Hostage* b = Make("B", {2, 0, 0});
    Frame();
    a->OnTriggerEnter(player->gameObject());
    b->OnTriggerEnter(player->gameObject());
    a->Dead();
    ASSERT_EQ(player->hostages.size(), 1u);
    EXPECT_EQ(player->hostages[0].get(), b);
    // A dead hostage stands still.
    player->StartMove();
    // The joystick is held and a distant target is set by hand, so only its being dead can keep
    // the hostage in place.
    a->target = vec3(10, 0, 0);
    Frame(0.1);
    EXPECT_EQ(a->transform().position(), vec3(1, 0, 0));
}

TEST_F(Hostages, HideInCoverAndBlendIntoColourWalls) {
    MakePlayer();
    Hostage* h = Make("A", {0, 0, 0});
    Frame();
    // Taken from the instance itself, since the model varies and so may its number of meshes.
    const int meshes = ShownMeshes(*h);
    GameObject* crate = scene().CreateObject("Crate");
    auto* cover = crate->AddComponent<game::HidingObj>();
    GameObject* plant = scene().CreateObject("Plant");
    plant->AddComponent<game::HidingObj>();

    h->OnTriggerEnter(*crate);
    h->OnTriggerEnter(*plant);
    EXPECT_TRUE(h->hide);
    EXPECT_EQ(ShownMeshes(*h), 0);
    EXPECT_EQ(h->mCovers.size(), 2u);
    // Touching a cover that is already in the list adds no second entry.
    h->OnTriggerEnter(*crate);
    EXPECT_EQ(h->mCovers.size(), 2u);
    // Leaving one of two covers shows the hostage and clears `hide`.
    h->OnTriggerExit(*plant);
    EXPECT_FALSE(h->hide);
    EXPECT_EQ(ShownMeshes(*h), meshes);
    EXPECT_EQ(h->mCovers.size(), 1u);
    EXPECT_EQ(h->mCovers[0].get(), cover);

    GameObject* wall = scene().CreateObject("Wall");
    wall->AddComponent<game::ColorChangeObj>()->Color = engine::Color(1, 0, 1, 1);
    h->OnTriggerEnter(*wall);
    EXPECT_TRUE(h->hide);
    auto anims = h->gameObject().GetComponentsInChildren<game::ColorChangeAnim>(true);
    ASSERT_FALSE(anims.empty());
    for (game::ColorChangeAnim* a : anims) {
        EXPECT_TRUE(a->mActive);
        EXPECT_TRUE(a->mUp);
        const engine::Color c =
            a->GetComponent<engine::MeshRenderer>()->materials()[0]->GetColor(game::names::kCamoColorProp);
        // Only red, green and blue are compared; alpha is left out.
        EXPECT_EQ(engine::vec3(c), engine::vec3(1, 0, 1));
    }
    h->OnTriggerExit(*wall);
    EXPECT_FALSE(h->hide);
    // Leaving the wall turns the blend around. Only its direction is checked here, not that it has
    // finished.
    for (game::ColorChangeAnim* a : anims) EXPECT_FALSE(a->mUp);
}

}  // namespace
