/*
 * Checks what guards and security cameras see and how the EyeArea fan draws it. The tests place
 * guards, cameras, walls and a player at fixed spots in the level made by SetUp, step the world so
 * that the fan follows, and then read its vertices, its colour or the guard's state. Where a guard
 * or camera has to notice the player, IsGameStart is set on the level's controller first. The
 * spots are chosen so that ray lengths and angles can be worked out by hand.
 */
#include "engine/render/mesh_filter.h"
#include "game/eye_area.h"
#include "game/game_layers.h"
#include "tests/game/gameplay/gameplay_fixture.h"

using namespace game;
using engine::vec3;

namespace {

class VisionTest : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        level = MakeLevel(false);
    }
    // The fan's rays in order: lengths in world units.
    std::vector<float> Lengths(EyeArea& fan) {
        // Vertex 0 is the fan's apex, so ray i of the result is vertex i + 1: 61 vertices give 60
        // lengths, and index 30 is the ray at 0 degrees. Vertices are in the fan's local space;
        // multiplying by x alone relies on a uniform scale.
        std::vector<float> out;
        const vec3 s = fan.getScale();
        for (size_t i = 1; i < fan.vertices().size(); ++i)
            out.push_back(glm::length(fan.vertices()[i]) * s.x);
        return out;
    }
    engine::GameObject* level = nullptr;
};

TEST_F(VisionTest, AFanThatMissesIsARegularSectorFromMinus30ToPlus29) {
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 0));
    Step(2);
    EyeArea& fan = *g->GetComponentInChildren<EyeArea>();
    // One apex and 60 rays, one degree apart. The last ray is at -30 + 59 = 29 degrees, which is
    // why the sector does not end at +30.
    ASSERT_EQ(fan.vertices().size(), 61u);
    for (float len : Lengths(fan)) EXPECT_NEAR(len, 8.0f, 1e-4);
    const vec3 first = fan.vertices()[1], last = fan.vertices()[60];
    // With x first and z second, atan2 measures from the forward axis +z and grows toward +x.
    EXPECT_NEAR(std::atan2(first.x, first.z) * engine::kRad2Deg, -30.0f, 1e-3);
    EXPECT_NEAR(std::atan2(last.x, last.z) * engine::kRad2Deg, 29.0f, 1e-3);
    EXPECT_EQ(fan.color(), fan.Green);
}

TEST_F(VisionTest, AWallClipsTheMiddleRaysAndAHidingPlayerDoesNot) {
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 0));
    // Centred at z = 3.1 and 0.2 deep, the wall shows its near face at 3.0. It spans x from -0.5
    // to 0.5, while the outer rays are already about 1.7 m off the axis at that depth and pass it.
    Wall(vec3(0, 1.25f, 3.1f), vec3(1.0f, 2.5f, 0.2f));
    Step(2);
    EyeArea& fan = *g->GetComponentInChildren<EyeArea>();
    std::vector<float> len = Lengths(fan);
    EXPECT_NEAR(len[30], 3.0f, 0.05f) << "the middle ray stops at the wall";
    EXPECT_NEAR(len[0], 8.0f, 1e-3) << "the outer rays keep their length";
    EXPECT_NEAR(len[59], 8.0f, 1e-3);

    // A visible player shortens the rays that cross it; the same player hidden does not.
    auto* g2 = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(20, 0.05f, 0));
    // Four metres ahead of the second guard, so the middle ray has to end on the near side of the
    // body, short of 4. The guard itself stands 20 m from the first one, beyond the reach of that
    // fan and its wall.
    PlayerController* p = SpawnPlayer(vec3(20, 0.05f, 4));
    Step(2);
    EyeArea& fan2 = *g2->GetComponentInChildren<EyeArea>();
    EXPECT_LT(Lengths(fan2)[30], 4.0f);
    // Only the layer changes and the player does not move, so the longer ray can come from nothing
    // else.
    p->gameObject().SetLayer(game::layers::kHiddenPlayer);
    Step(1);
    EXPECT_NEAR(Lengths(fan2)[30], 8.0f, 1e-3);
}

TEST_F(VisionTest, AFanUnderAScaledParentStillReachesRadius) {
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 0));
    // The fan inherits the scale of 2, so its local vertices must be 4 long for the rays to reach
    // 8 in the world. Scaling comes before the steps, so that the fan is built with it.
    g->transform().SetLocalScale(vec3(2));
    EyeArea& fan = *g->GetComponentInChildren<EyeArea>();
    Step(2);
    EXPECT_NEAR(fan.getScale().x, 2.0f, 1e-6);
    EXPECT_NEAR(glm::length(fan.vertices()[1]) * 2.0f, 8.0f, 1e-4);
}

TEST_F(VisionTest, TheFanTurnsRedWhileItsGuardChases) {
    level->GetComponent<LevelController>()->IsGameStart = true;
    // Turned by 180 degrees, the guard looks down -z at the player 6 m away, inside the 8 m
    // radius.
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 6), 180);
    PlayerController* p = SpawnPlayer(vec3(0, 0.05f, 0));
    Step(2);
    EyeArea& fan = *g->GetComponentInChildren<EyeArea>();
    EXPECT_EQ(g->CurState, BaseEnemy::State::Attack);
    EXPECT_EQ(fan.color(), fan.Red);
    engine::GameObject* cover = Spawn("LevelObjects/Cover", vec3(40, 0, 0));
    p->Hide(*cover->GetComponent<HidingObj>());
    Step(1);
    EXPECT_EQ(g->CurState, BaseEnemy::State::Idle);
    EXPECT_EQ(fan.color(), fan.Red) << "a short chase still shows red for a moment";
    // State and colour part here: the guard is Idle one step after the player hides, while the fan
    // stays red until MinRedSeconds have gone by.
    Seconds(fan.MinRedSeconds);
    EXPECT_EQ(fan.color(), fan.Green);
}

TEST_F(VisionTest, TheFanThatCaughtThePlayerStaysRedWhileHeLiesThere) {
    ASSERT_TRUE(NavReady()) << "the fixture level built no nav mesh: guards cannot walk";
    level->GetComponent<LevelController>()->IsGameStart = true;
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 4), 180);
    PlayerController* p = SpawnPlayer(vec3(0, 0.05f, 0));
    EyeArea& fan = *g->GetComponentInChildren<EyeArea>();
    int redFramesBeforeCapture = 0;
    for (int i = 0; i < 120 && p->CurState != PlayerController::State::Dead; ++i) {
        Step(1);
        // The comparison adds 0 or 1. The state is tested again after the step, because the
        // capture can happen inside it and that frame must not count as one before the capture.
        redFramesBeforeCapture += fan.color() == fan.Red && p->CurState != PlayerController::State::Dead;
    }
    ASSERT_EQ(p->CurState, PlayerController::State::Dead);
    EXPECT_GE(redFramesBeforeCapture, 5);
    // The guard drops the chase at once (a captured player counts as hidden), the fan does not.
    Seconds(1.8);
    EXPECT_EQ(fan.color(), fan.Red);
    // The two waits bracket the change: still red 1.8 s after the capture, green by 2.2 s.
    Seconds(0.4);
    EXPECT_EQ(fan.color(), fan.Green);
}

TEST_F(VisionTest, TheNearFieldIsTwoFainterWedgesBesideTheConeCutByWalls) {
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 0));
    // A wall 2 m to the +x side cuts the +90 degree wedge's outer rays.
    Wall(vec3(2.1f, 1.25f, 0), vec3(0.2f, 2.5f, 6.0f));
    Step(2);
    EyeArea& fan = *g->GetComponentInChildren<EyeArea>();
    ASSERT_GT(fan.NearRadius, 0) << "the shipped guards draw their near field";
    const std::vector<vec3>& nv = fan.nearVertices();
    // Both wedges share the apex at index 0 and hold NearNum + 1 points each. With NearNum = 10
    // that makes 23 vertices: the left wedge at 1 to 11, the right one at 12 to 22.
    ASSERT_EQ(nv.size(), static_cast<size_t>(2 * (fan.NearNum + 1) + 1));
    EXPECT_EQ(nv[0], vec3(0));
    auto angle = [](vec3 v) { return std::atan2(v.x, v.z) * engine::kRad2Deg; };
    const size_t last = nv.size() - 1, perWedge = static_cast<size_t>(fan.NearNum + 1);
    EXPECT_NEAR(angle(nv[1]), -90.0f, 1e-3);
    EXPECT_NEAR(angle(nv[perWedge]), angle(fan.vertices()[1]), 1e-3) << "meets the cone's first ray";
    EXPECT_NEAR(angle(nv[perWedge + 1]), angle(fan.vertices().back()), 1e-3) << "and its last ray";
    EXPECT_NEAR(angle(nv[last]), 90.0f, 1e-3);
    EXPECT_NEAR(glm::length(nv[1]), fan.NearRadius, 1e-3) << "the left wedge reaches the near radius";
    EXPECT_LT(glm::length(nv[last]), 2.5f) << "the wall cuts the right wedge";
    // Drawn in the same mesh, fainter than the cone.
    const engine::Mesh* mesh = fan.GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    // The near field's vertices follow the cone's in the mesh, so colour 1 belongs to the cone and
    // the last colour to a wedge.
    ASSERT_EQ(mesh->vertices().size(), fan.vertices().size() + nv.size());
    ASSERT_EQ(mesh->colors().size(), mesh->vertices().size());
    EXPECT_FLOAT_EQ(mesh->colors()[1].a, 1.0f);
    EXPECT_FLOAT_EQ(mesh->colors().back().a, fan.NearAlpha);
    EXPECT_LT(fan.NearAlpha, 1.0f);
}

TEST_F(VisionTest, TheSecurityCameraShowsItsReachOnTheFloorRedWhileThePlayerIsInside) {
    level->GetComponent<LevelController>()->IsGameStart = true;
    engine::GameObject* cam = Spawn("LevelObjects/SecurityCamera", vec3(0, 0, 0));
    PlayerController* p = SpawnPlayer(vec3(0, 0.05f, 4.3f));  // under the cone's axis
    Step(2);
    EyeArea* fan = cam->GetComponentInChildren<EyeArea>();
    ASSERT_NE(fan, nullptr) << "the camera draws a fan";
    EXPECT_NEAR(fan->transform().position().y, 0.05f, 1e-3f) << "on the floor";
    EXPECT_EQ(fan->color(), fan->Red);
    p->transform().SetPosition(vec3(0, 0.05f, -6));  // behind the camera
    // The extra 0.1 s carries the wait past the minimum red time, which would otherwise still hold
    // the colour.
    Seconds(fan->MinRedSeconds + 0.1);
    EXPECT_EQ(fan->color(), fan->Green);
}

TEST_F(VisionTest, SecurityCameraConeIsStrictAndHasNoRangeNorWallTest) {
    level->GetComponent<LevelController>()->IsGameStart = true;
    PlayerController* p = SpawnPlayer(vec3(0, 0.05f, 0));
    Step(2);
    engine::GameObject* apex = engine::CreateGameObject("Apex");
    apex->transform().SetPosition(vec3(0, 0.05f, -100));
    auto* spy = engine::CreateGameObject("Cam")->AddComponent<SpyCam>();
    // The cone takes its apex and axis from this transform and not from the camera's own object,
    // which is left where it was created.
    spy->ForwardSimbal = &apex->transform();
    // About 70 m from the player, far outside its own sight, so the guard can learn of him only
    // through the camera.
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(50, 0.05f, 50));
    // A wall between the camera and the player hides nothing from it.
    Wall(vec3(0, 1.25f, -50), vec3(10, 2.5f, 0.4f));
    Step(1);
    EXPECT_EQ(g->CurState, BaseEnemy::State::OnSpyCamCatch) << "on the axis at 100 m, behind a wall";
    for (auto& e : BaseEnemy::Snapshot())
        if (e) engine::Destroy(&e->gameObject());
    Step(1);
    // A new guard replaces the one already alerted, so its state speaks for the second position
    // alone.
    g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(50, 0.05f, 50));
    // Exactly at the half angle: not inside.
    const float half = 15.0f * engine::kDeg2Rad;
    // A point on the circle of radius 100 around the apex: x is about 25.9 and z about -3.4. The
    // distance stays the same as before and only the angle differs.
    p->transform().SetPosition(vec3(std::sin(half) * 100, 0.05f, -100 + std::cos(half) * 100));
    Step(1);
    EXPECT_EQ(g->CurState, BaseEnemy::State::Idle);
}

}  // namespace
