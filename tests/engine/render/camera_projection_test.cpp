/*
 * Projects world points to the screen and back through a camera, for a table of poses and screen
 * sizes, and checks which camera counts as the main one. Each table row goes through four
 * conversions that must agree: world to screen, world to viewport, screen to world, and screen to
 * ray. The logical screen size is global state, set before a row runs and put back after it.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

void ExpectNear(vec3 a, vec3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// Screen y grows upwards from the bottom edge: a point above the centre expects a y over half the
// height.
struct ProjectionCase {
    const char* name;
    glm::ivec2 logical;
    bool orthographic;
    vec3 cameraPos;
    vec3 cameraEuler;
    vec3 world;
    vec3 expectedScreen;  // logical pixels; z = distance along the camera's forward
};

class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {
  protected:
    void SetUp() override { Screen::SetLogicalSize(GetParam().logical); }
    void TearDown() override { Screen::SetLogicalSize({1080, 1920}); }
    Engine engine_;
};

TEST_P(CameraProjection, WorldToScreenAndBack) {
    const ProjectionCase& c = GetParam();
    GameObject* go = CreateGameObject("cam");
    Camera* cam = go->AddComponent<Camera>();
    // The field of view is vertical, so half of it is the 20 degrees behind kUp. The orthographic
    // size is half the visible height: in ortho_540, y = 4 is 4 / 8 of the half height, 480 + 240
    // = 720, and the half width is 8 * 0.5625 = 4.5.
    cam->fieldOfView = 40;
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 8;
    go->transform().SetPosition(c.cameraPos);
    go->transform().SetEulerAngles(c.cameraEuler);

    vec3 screen = cam->WorldToScreenPoint(c.world);
    ExpectNear(screen, c.expectedScreen, 0.05f, c.name);
    vec3 viewport = cam->WorldToViewportPoint(c.world);
    // Viewport coordinates run from 0 to 1 across the screen, so scaling by the logical size must
    // give the same pixels.
    EXPECT_NEAR(viewport.x * c.logical.x, screen.x, 1e-3f) << c.name;
    EXPECT_NEAR(viewport.y * c.logical.y, screen.y, 1e-3f) << c.name;

    // The computed point goes back in, not the table's rounded one, which allows the tighter
    // tolerance. Its z carries the depth, without which a pixel would stand for a whole line.
    ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f, std::string(c.name) + " round trip");
    ScreenRay ray = cam->ScreenPointToRay(vec2(screen));
    vec3 toPoint = c.world - ray.origin;
    // The length of the point's offset along the ray, given a unit direction. If the ray passes
    // through the point, walking that far lands on it; a positive length means it lies ahead.
    float along = glm::dot(toPoint, ray.direction);
    EXPECT_GT(along, 0) << c.name;
    ExpectNear(ray.GetPoint(along), c.world, 1e-3f, std::string(c.name) + " ray");
}

// tan(20 deg) = 0.36397; a point 10 m ahead and 1 m up sits 1 / (10 * 0.36397) of the half height above
// the centre.
constexpr float kUp = 1.0f / (10.0f * 0.36397023f);

// With kUp about 0.2747, up_1080 expects y = 960 * 1.2747, about 1223.8, and up_540 half of that.
// In follow_1080 the depth is the camera's distance from the origin, sqrt(14 * 14 + 9 * 9) =
// 16.643. The row names become test names, so they must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraProjection,
    ::testing::Values(
        ProjectionCase{"centre_1080", {1080, 1920}, false, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {540, 960, 10}},
        ProjectionCase{"centre_540", {540, 960}, false, {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {270, 480, 10}},
        ProjectionCase{
            "up_1080", {1080, 1920}, false, {0, 0, 0}, {0, 0, 0}, {0, 1, 10}, {540, 960 * (1 + kUp), 10}},
        ProjectionCase{
            "up_540", {540, 960}, false, {0, 0, 0}, {0, 0, 0}, {0, 1, 10}, {270, 480 * (1 + kUp), 10}},
        // Right of the view is +X: with aspect 0.5625 the half width covers 0.5625 of the half height.
        ProjectionCase{"right_1080",
                       {1080, 1920},
                       false,
                       {0, 0, 0},
                       {0, 0, 0},
                       {1, 0, 10},
                       {540 * (1 + kUp / 0.5625f), 960, 10}},
        ProjectionCase{"ortho_540",
                       {540, 960},
                       true,
                       {0, 0, -5},
                       {0, 0, 0},
                       {2, 4, 5},
                       {270 + 270 * 2 / 4.5f, 480 + 480 * 0.5f, 10}},
        // Turned to face +X: a point ahead on +X is centred.
        ProjectionCase{"turned_1080", {1080, 1920}, false, {1, 2, 3}, {0, 90, 0}, {6, 2, 3}, {540, 960, 5}},
        // The game's follow pose: above and behind, looking down 57 degrees at the player.
        ProjectionCase{"follow_1080",
                       {1080, 1920},
                       false,
                       {0, 14, -9},
                       {57.264877f, 0, 0},
                       {0, 0, 0},
                       {540, 960, 16.643f}}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.name); });

// The camera drawing to a texture is created first and still not chosen, and the flagged one is
// created last, so creation order alone cannot explain the results. Deactivating the flagged
// camera's object brings back the fallback.
TEST(CameraMain, FlaggedCameraWinsElseFirstScreenCamera) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* preview = CreateGameObject("preview")->AddComponent<Camera>();
    preview->targetTexture = std::make_shared<RenderTexture>(64, 64, true);
    Camera* first = CreateGameObject("a")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    Camera* flagged = CreateGameObject("b")->AddComponent<Camera>();
    flagged->isMain = true;
    EXPECT_EQ(Camera::main(), flagged);
    flagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace
}  // namespace engine
