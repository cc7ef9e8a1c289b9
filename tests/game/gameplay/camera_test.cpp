/*
 * Checks the camera components by stepping a headless world a known number of frames and reading
 * back pose, lens size, material and depth flags. The shared set-up gives the main camera a follow
 * that is switched off and an intro move that has not been played, so the camera rests until a
 * test acts on it. Playing the move hands control to the follow when it ends. The rotator, size
 * and effect tests build objects of their own, and the last test reads a shipped level.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log_capture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/cam_anim.h"
#include "game/cam_size_anim.h"
#include "game/camera_effect.h"
#include "game/camera_follow.h"
#include "game/camera_rotator.h"
#include "game/gameplay_names.h"
#include "game/wall_fader.h"
#include "tests/game/gameplay/gameplay_fixture.h"

using namespace game;
using engine::vec3;

namespace {

class CameraTest : public gameplay_test::GameplayFixture {
  protected:
    // The base SetUp must run first, since it creates the world that the level, the player and the
    // camera are spawned into.
    void SetUp() override {
        GameplayFixture::SetUp();
        MakeLevel(false);
        player = SpawnPlayer(vec3(0, 0, 0));
        cam = engine::CreateGameObject("Main Camera");
        cam->transform().SetPosition(vec3(0, 30, -30));
        follow = cam->AddComponent<CameraFollow>();
        // With the follow on from the start, a test could not tell the intro move's work from the
        // follow's.
        follow->Following = false;
        follow->Target = &player->transform();
        anim = cam->AddComponent<CamAnim>();
        anim->PosTarget = vec3(0, 10, -8);
        Step(1);
    }
    PlayerController* player = nullptr;
    engine::GameObject* cam = nullptr;
    CameraFollow* follow = nullptr;
    CamAnim* anim = nullptr;
};

// Twelve frames give a point on the way and 24 more pass the end of the move. The player's
// position is read back only then, because the offset (0, 10, -8) is relative to him.
TEST_F(CameraTest, TheIntroMoveEndsAtItsOffsetWhichTheFollowKeeps) {
    const engine::quat wide = engine::math::Euler({50, 0, 0});
    cam->transform().SetRotation(wide);
    anim->ForwardTarget = vec3(0, -0.88f, 0.47f);
    // The facing looks down by atan(0.88 / 0.47), about 62 degrees. The camera starts at 50
    // degrees, so the move has some 12 degrees, or 0.2 radians, to turn.
    const engine::quat playing = engine::math::LookRotation(glm::normalize(anim->ForwardTarget));
    anim->Play();
    Seconds(0.2);
    const vec3 mid = cam->transform().position();
    anim->Play();  // ignored while moving
    Seconds(0.4);
    EXPECT_FALSE(anim->mPlaying);
    const vec3 p0 = player->transform().position();
    EXPECT_NEAR(glm::distance(cam->transform().position(), p0 + vec3(0, 10, -8)), 0, 1e-3);
    EXPECT_NE(mid, vec3(0, 30, -30));
    EXPECT_TRUE(follow->Following);
    EXPECT_LT(glm::angle(cam->transform().rotation() * glm::inverse(playing)), 1e-3f)
        << "the move turns the camera to its playing facing";
    // Guards the check above: if the start and playing facings were nearly equal, a move that
    // never turned the camera would pass too.
    EXPECT_GT(glm::angle(playing * glm::inverse(wide)), 0.1f);
    player->transform().SetPosition(vec3(5, 0, 5));
    // A single frame must bring the camera to (5, 10, -3) relative to the floor, so the follow may
    // not lag behind or smooth the jump.
    Step(1);
    const vec3 held = cam->transform().position();
    EXPECT_NEAR(glm::distance(held, player->transform().position() + vec3(0, 10, -8)), 0, 1e-3);
    // After UnFollow the camera stays still.
    follow->UnFollow();
    player->transform().SetPosition(vec3(-5, 0, 0));
    Step(3);
    EXPECT_EQ(cam->transform().position(), held);
}

TEST_F(CameraTest, WallsBetweenTheCameraAndThePlayerFadeWhileTheyStandThereAndComeBack) {
    // A 2.5 m wall just south of the player, between him and the camera high behind him.
    WriteContent("fixture/SlateWall.json", R"({"name":"SlateWall","layer":"Wall","components":[
        {"type":"BoxCollider","size":[1,1,1]},{"type":"MeshFilter","mesh":"Box"},
        {"type":"MeshRenderer","material":{"shader":"Standard","colors":{"_Color":[0.3,0.35,0.45,1]}}}]})");
    // The box reaches from the floor to 2.5 m and spans z -1.05 to -0.55. A line from the camera
    // at (0, 20, -7) to the player's origin is at y 2.29 when z is -0.8, so it passes through the
    // wall.
    engine::GameObject* wall = Spawn("fixture/SlateWall", vec3(0, 1.25f, -0.8f));
    wall->transform().SetLocalScale(vec3(6, 2.5f, 0.5f));
    engine::GameObject* aside = Spawn("fixture/SlateWall", vec3(20, 1.25f, 0));
    aside->transform().SetLocalScale(vec3(6, 2.5f, 0.5f));
    // The follow is off, so the camera stays at this point while the player moves later.
    cam->transform().SetPosition(vec3(0, 20, -7));
    auto* fader = cam->AddComponent<WallFader>();
    auto alpha = [](engine::GameObject* g) {
        return g->GetComponent<engine::MeshRenderer>()->material()->GetColor("_Color").a;
    };
    Seconds(0.5);
    EXPECT_NEAR(alpha(wall), fader->FadedAlpha, 1e-4f);
    // Both walls come from one template, so this also shows that fading one does not change the
    // look of the other.
    EXPECT_FLOAT_EQ(alpha(aside), 1.0f) << "a wall off the line of sight keeps its look";
    EXPECT_FALSE(fader->IsFading(*aside->GetComponent<engine::MeshRenderer>()));
    // The player walks away north: the wall no longer hides him and comes back.
    player->transform().SetPosition(vec3(0, 0, 8));
    // The line to the player's new place crosses z -0.8 at a height of about 11.7 m, far above the
    // wall's top.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(alpha(wall), 1.0f);
    EXPECT_FALSE(fader->IsFading(*wall->GetComponent<engine::MeshRenderer>()));
}

// The angles are interpolated as plain numbers: halfway from 350 to 10 is 180. Taking the shorter
// arc through 0 would put the rotor near 0 at that time.
TEST_F(CameraTest, RotatorTurnsTheLongWayWithoutWrapping) {
    auto* rot = engine::CreateGameObject("Rotor")->AddComponent<CameraRotator>();
    rot->FromEuler = vec3(0, 350, 0);
    rot->ToEuler = vec3(0, 10, 0);
    Step(1);
    Seconds(2.0);
    EXPECT_NEAR(rot->transform().eulerAngles().y, 180.0f, 2.0f);
}

// The size follows its curve at the elapsed real seconds, scaled between the start size and its bound,
// and keeps the last size set once the duration has passed.
TEST_F(CameraTest, SizeAnimNarrowsAndWidensAnOrthographicCameraAlongItsCurves) {
    engine::GameObject* go = engine::CreateGameObject("Ortho");
    auto* c = go->AddComponent<engine::Camera>();
    c->orthographic = true;
    c->orthographicSize = 10;
    auto* size = go->AddComponent<CamSizeAnim>();
    // The show curve falls from 1 to 0 and the hide curve rises from 0 to 1, both within 0.2 s,
    // which is 12 frames.
    size->ShowCurve = engine::AnimationCurve::Linear(0, 1, 0.2f, 0);
    size->HideCurve = engine::AnimationCurve::Linear(0, 0, 0.2f, 1);
    size->SizeLow = 4;
    size->SizeHigh = 12;
    Step(1);
    struct Case {
        const char* what;
        std::function<void()> start;
        float half, end;
    };
    // The order of the cases matters: hiding starts from the size 4 that showing leaves behind,
    // and its halfway value 8 depends on that.
    for (const Case& k : {Case{"show", [&] { size->Show(); }, 7, 4},      // 0.5 x (10 - 4) + 4, then 4
                          Case{"hide", [&] { size->Hide(); }, 8, 12}}) {  // 4 + 0.5 x (12 - 4), then 12
        k.start();
        EXPECT_NE(size->mState, CamSizeAnim::State::None) << k.what;
        Step(6, 1.0 / 60);  // 0.1 s
        // Showing changes the size by 6 / 12 = 0.5 per frame, so a tolerance of 0.05 catches an
        // error of a single frame.
        EXPECT_NEAR(c->orthographicSize, k.half, 0.05f) << k.what;
        Step(12, 1.0 / 60);  // 0.3 s
        EXPECT_EQ(size->mState, CamSizeAnim::State::None) << k.what;
        EXPECT_NEAR(c->orthographicSize, k.end, 1e-4f) << k.what;
        Step(3);
        EXPECT_NEAR(c->orthographicSize, k.end, 1e-4f) << k.what << ": the size moved after the end";
    }
    // Without a camera nothing starts.
    engine::LogCapture log;
    // The capture already stands when the component is added, so the one expected error covers
    // both the adding and the call to Show.
    auto* lone = engine::CreateGameObject("NoCamera")->AddComponent<CamSizeAnim>();
    lone->Show();
    EXPECT_EQ(lone->mState, CamSizeAnim::State::None);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no Camera"), 1);
}

// Switched on, the effect draws the camera through its background material and asks for depth;
// switched off, it gives back only the depth flag it added.
TEST_F(CameraTest, CameraEffectSetsItsPassAndDepthFlagAndRemovesOnlyItsOwnFlag) {
    engine::GameObject* go = engine::CreateGameObject("Effect");
    // The object stays off while it is put together, so the depth mode and the colour are set
    // before the effect switches on.
    go->SetActive(false);
    auto* c = go->AddComponent<engine::Camera>();
    // This flag belongs to someone else. It must survive both switching on, which adds to it, and
    // switching off, which takes away only the added one.
    c->depthTextureMode = engine::kDepthNormals;
    auto* effect = go->AddComponent<CameraEffect>();
    effect->BGColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
    go->SetActive(true);
    ASSERT_TRUE(c->postMaterial);
    EXPECT_EQ(c->postMaterial->shader().name, names::kEffectShader);
    EXPECT_EQ(c->postMaterial->GetColor(names::kEffectBgColorProp), effect->BGColor);
    EXPECT_EQ(c->depthTextureMode, engine::kDepthNormals | engine::kDepthTexture);
    go->SetActive(false);
    EXPECT_EQ(c->depthTextureMode, engine::kDepthNormals);
    EXPECT_FALSE(c->postMaterial);
    // A material set in the template is kept and given the colour.
    auto own = engine::Material::Create("FullScreen/Copy");
    effect->postEffectMat = own;
    go->SetActive(true);
    EXPECT_EQ(c->postMaterial, own);
    EXPECT_EQ(own->GetColor(names::kEffectBgColorProp), effect->BGColor);
}

// Level 6's security camera sweeps its fan 30 degrees each side of its facing, on the rotator's clock.
TEST_F(CameraTest, LevelSixsSecurityCameraSweeps) {
    engine::GameObject* level = Spawn("levels/Level6", vec3(40, 0, 0));
    ASSERT_TRUE(level);
    engine::Transform* spy = level->transform().Find("SecurityCamera1");
    ASSERT_TRUE(spy);
    ASSERT_TRUE(spy->gameObject().GetComponent<CameraRotator>());
    auto* fan = spy->gameObject().GetComponent<SpyCam>();
    ASSERT_TRUE(fan && fan->ForwardSimbal);
    // Gives degrees from +z towards +x, between -180 and 180. A fan at 210 therefore reads as
    // -150, and the loop adds 360 so that the sweep does not split at 180.
    auto heading = [&] {
        const vec3 f = fan->ForwardSimbal->forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    Step(1);
    // The limits start outside the range of headings, so the first sample replaces both.
    float lo = 360, hi = -360;
    // Samples 8 seconds frame by frame, long enough to meet both ends, 180 - 30 and 180 + 30.
    for (int i = 0; i < 8 * 60; ++i) {
        Step(1);
        float h = heading();
        if (h < 0) h += 360;  // the camera faces south, around 180
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    EXPECT_NEAR(lo, 150, 2);
    EXPECT_NEAR(hi, 210, 2);
}

}  // namespace
