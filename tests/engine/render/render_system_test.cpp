#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

class CountingRenderer : public NullRenderer {
  public:
    void ReleaseBuildMemory() override { ++releases; }
    int releases = 0;
};

// Frames build pipelines until the warm-up has drawn its last step (the start-up's frames build what
// they draw first): what building left resident is given back on each of them and on the frame after
// the last step, and steady play never pays for it.
TEST(RenderSystemBuildMemory, IsGivenBackOnEveryFrameUntilTheWarmUpIsDoneAndOnceAfter) {
    CountingRenderer backend;
    RenderSystem render(backend);
    int expected = 0;
    for (int i = 0; i < 3; ++i) {
        render.DrawScene();
        EXPECT_EQ(backend.releases, ++expected) << "start-up frame " << i;
    }
    render.WarmUpOverFrames();
    int frames = 0;
    while (render.warmingUp() && frames < 1000) {
        render.DrawScene();
        ++frames;
        EXPECT_EQ(backend.releases, ++expected) << "warm-up frame " << frames;
    }
    EXPECT_EQ(frames, RenderSystem::WarmUpStepCount() + 1);
    render.DrawScene();
    EXPECT_EQ(backend.releases, ++expected);
    for (int i = 0; i < 5; ++i) render.DrawScene();
    EXPECT_EQ(backend.releases, expected);
}

TEST(RenderSystemBuildMemory, AWarmUpAllAtOnceGivesItBackAfterEachStepAndFramesAfterItDoNot) {
    CountingRenderer backend;
    RenderSystem render(backend);
    render.WarmUp();
    EXPECT_EQ(backend.releases, RenderSystem::WarmUpStepCount());
    for (int i = 0; i < 3; ++i) render.DrawScene();
    EXPECT_EQ(backend.releases, RenderSystem::WarmUpStepCount());
}

// A camera at the origin looking along +Z (60 degrees tall, 1080 x 1920, 0.3 to 100 m) and one box per
// case: a mesh is left out only when all of it lies outside the view.
TEST(RenderSystemCulling, OnlyMeshesWhollyOutsideTheViewAreLeftOut) {
    Engine engine;
    Screen::SetLogicalSize({1080, 1920});
    NullRenderer backend;
    RenderSystem render(backend);
    Camera* cam = CreateGameObject("camera")->AddComponent<Camera>();
    cam->fieldOfView = 60;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 100;
    struct Case {
        const char* name;
        vec3 position, scale;
        bool drawn;
    };
    // At 10 m the view is 5.77 m either side of the centre line vertically, 3.25 m across.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, vec3(1), true},
        {"behind the camera", {0, 0, -10}, vec3(1), false},
        {"off to the right", {8, 0, 10}, vec3(1), false},
        {"below the view", {0, -9, 10}, vec3(1), false},
        {"past the far plane", {0, 0, 110}, vec3(1), false},
        {"across the near plane", {0, 0, 0.1f}, vec3(1), true},
        {"centred off to the right, reaching in", {8, 0, 10}, {10, 1, 1}, true},
        {"reaching in from behind", {0, 0, -10}, {1, 1, 25}, true},
        {"at the corner, its edge inside", {3.6f, 6.1f, 10}, vec3(1), true},
    };
    auto material = Material::Create("Standard");
    std::vector<MeshRenderer*> renderers;
    for (const Case& c : cases) {
        GameObject* go = CreateGameObject(c.name);
        go->transform().SetPosition(c.position);
        go->transform().SetLocalScale(c.scale);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Box));
        MeshRenderer* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        renderers.push_back(r);
    }
    std::vector<DrawItem> opaque, transparent;
    render.CollectItems(*cam, opaque, transparent);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const glm::mat4 model = renderers[i]->transform().localToWorld();
        const bool drawn =
            std::any_of(opaque.begin(), opaque.end(), [&](const DrawItem& d) { return d.model == model; });
        EXPECT_EQ(drawn, cases[i].drawn) << cases[i].name;
    }
}

// A mesh rewritten in place (a view fan) is culled by where its vertices are now.
TEST(RenderSystemCulling, AChangedMeshIsTestedWhereItsVerticesAreNow) {
    Engine engine;
    Screen::SetLogicalSize({1080, 1920});
    NullRenderer backend;
    RenderSystem render(backend);
    Camera* cam = CreateGameObject("camera")->AddComponent<Camera>();
    GameObject* go = CreateGameObject("fan");
    go->transform().SetPosition({0, 0, 10});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{40, 0, 0}, {41, 0, 0}, {40, 0, 1}});
    mesh->SetTriangles({0, 1, 2});
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Unlit/Transparent"));
    std::vector<DrawItem> opaque, transparent;
    render.CollectItems(*cam, opaque, transparent);
    EXPECT_TRUE(transparent.empty()) << "40 m off to the side";
    mesh->MutableVertices() = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->MarkChanged();
    render.CollectItems(*cam, opaque, transparent);
    EXPECT_EQ(transparent.size(), 1u) << "moved in front of the camera";
}

// A rounded primitive is drawn with its coarse mesh once its bounding sphere would be under 16 pixels
// in radius on the camera's target; other meshes keep theirs however small.
TEST(RenderSystemCulling, RoundedPrimitivesDrawnSmallTakeTheirCoarseMesh) {
    Engine engine;
    Screen::SetLogicalSize({1080, 1920});
    Screen::SetDrawableSize({540, 960});
    NullRenderer backend;
    RenderSystem render(backend);
    Camera* cam = CreateGameObject("camera")->AddComponent<Camera>();
    cam->fieldOfView = 60;
    auto material = Material::Create("Standard");
    auto place = [&](PrimitiveType type, vec3 at) {
        GameObject* go = CreateGameObject("part");
        go->transform().SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(type));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return go;
    };
    // A 1 m sphere's bounds reach 0.87 m; 960 px over 2 tan(30 deg) is 831 px a metre at 1 m away.
    struct Case {
        const char* name;
        PrimitiveType type;
        float depth;
        bool coarse;
    };
    const Case cases[] = {
        {"sphere near", PrimitiveType::Sphere, 30, false},  // 24 px
        {"sphere far", PrimitiveType::Sphere, 60, true},    // 12 px
        {"capsule far", PrimitiveType::Capsule, 90, true},
        {"cylinder near", PrimitiveType::Cylinder, 20, false},
        {"box far", PrimitiveType::Box, 90, false},
    };
    std::vector<GameObject*> parts;
    for (size_t i = 0; i < std::size(cases); ++i)
        parts.push_back(place(cases[i].type, {static_cast<float>(i) * 3 - 6, 0, cases[i].depth}));
    std::vector<DrawItem> opaque, transparent;
    render.CollectItems(*cam, opaque, transparent);
    ASSERT_EQ(opaque.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const glm::mat4 model = parts[i]->transform().localToWorld();
        auto it =
            std::find_if(opaque.begin(), opaque.end(), [&](const DrawItem& d) { return d.model == model; });
        ASSERT_NE(it, opaque.end()) << cases[i].name;
        const Mesh* full = Primitives::Get(cases[i].type).get();
        EXPECT_EQ(it->mesh, cases[i].coarse ? Primitives::CoarseOf(full).get() : full) << cases[i].name;
    }
    // The same far sphere on a window twice as tall is drawn in full.
    Screen::SetDrawableSize({1080, 1920});
    render.CollectItems(*cam, opaque, transparent);
    const glm::mat4 farSphere = parts[1]->transform().localToWorld();
    auto drawn =
        std::find_if(opaque.begin(), opaque.end(), [&](const DrawItem& d) { return d.model == farSphere; });
    ASSERT_NE(drawn, opaque.end());
    EXPECT_EQ(drawn->mesh, Primitives::Get(PrimitiveType::Sphere).get());
    Screen::SetDrawableSize({1080, 1920});
}

// Steps drawn while the owner waits give back the building's memory before the first and after each
// step (the wait overlaps the JVM's start, the start-up's peak); the frames after them build nothing
// until the warm-up over frames draws what is left, which excludes those steps.
TEST(RenderSystemBuildMemory, StepsDrawnWhileWaitingGiveItBackAfterEachAndAreNotDrawnAgain) {
    CountingRenderer backend;
    RenderSystem render(backend);
    int steps = 0;
    render.WarmUpWhile([&] { return steps++ < 3; });
    EXPECT_EQ(backend.releases, 1 + 3);
    EXPECT_FALSE(render.warmedUp());
    render.WarmUpOverFrames();
    int frames = 0;
    while (render.warmingUp() && frames < 1000) {
        render.DrawScene();
        ++frames;
    }
    EXPECT_EQ(frames, RenderSystem::WarmUpStepCount() - 3 + 1);
    EXPECT_TRUE(render.warmedUp());
    render.WarmUpOverFrames();
    EXPECT_FALSE(render.warmingUp());
}

}  // namespace
}  // namespace engine
