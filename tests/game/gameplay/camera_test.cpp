#include "game/cam_anim.h"
#include "game/camera_follow.h"
#include "game/camera_rotator.h"
#include "tests/game/gameplay/gameplay_fixture.h"

using namespace game;
using engine::vec3;

namespace {

class CameraTest : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        MakeLevel(false);
        player = SpawnPlayer(vec3(0, 0, 0));
        cam = engine::CreateGameObject("Main Camera");
        cam->transform().SetPosition(vec3(0, 30, -30));
        follow = cam->AddComponent<CameraFollow>();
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

TEST_F(CameraTest, TheIntroMoveEndsAtItsOffsetWhichTheFollowKeeps) {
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
    player->transform().SetPosition(vec3(5, 0, 5));
    Step(1);
    const vec3 held = cam->transform().position();
    EXPECT_NEAR(glm::distance(held, player->transform().position() + vec3(0, 10, -8)), 0, 1e-3);
    // After UnFollow the camera stays still.
    follow->UnFollow();
    player->transform().SetPosition(vec3(-5, 0, 0));
    Step(3);
    EXPECT_EQ(cam->transform().position(), held);
}

TEST_F(CameraTest, RotatorTurnsTheLongWayWithoutWrapping) {
    auto* rot = engine::CreateGameObject("Rotor")->AddComponent<CameraRotator>();
    rot->FromEuler = vec3(0, 350, 0);
    rot->ToEuler = vec3(0, 10, 0);
    Step(1);
    Seconds(2.0);
    EXPECT_NEAR(rot->transform().eulerAngles().y, 180.0f, 2.0f);
}

}  // namespace
