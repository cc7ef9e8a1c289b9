// Frame cost on the GL backend under SDL's offscreen driver (software rendering here), and the CPU cost
// of rebuilding view-fan meshes.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr int kFans = 20;
// kRays counts the triangles of a fan: 60 of them need 61 ray ends and the apex, 62 vertices in
// all. The benchmark names spell out the 20 and the 60, so they have to change along with these
// constants.
constexpr int kRays = 60;

// Fan geometry as the game keeps it: the apex and one vertex per ray, triangles set once.
void InitFan(Mesh& m) {
    // Slot 0 is the apex and slot i + 1 the end of ray i. The fan lies flat in the XZ plane, so
    // one upward normal fits every vertex and stays right when the rays move.
    std::vector<vec3> v(kRays + 2, vec3(0)), n(kRays + 2, vec3(0, 1, 0));
    std::vector<uint32_t> idx;
    for (int i = 0; i <= kRays; ++i)
        idx.insert(idx.end(), {0u, static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i + 2)});
    // The loop's last pass adds triangle (0, 61, 62), and 62 is past the last vertex, 61. Cutting
    // the list to 180 indices drops it and leaves 60 triangles.
    idx.resize(kRays * 3);
    m.SetVertices(std::move(v));
    m.SetNormals(std::move(n));
    m.SetTriangles(std::move(idx));
}

// Writes this frame's ray ends (given) into the fan and marks it for upload.
void RebuildFan(Mesh& m, const std::vector<float>& rayLengths, float halfAngle, float phase) {
    // The mesh must have been through InitFan, and rayLengths must hold at least kRays + 1 values;
    // neither size is checked here.
    auto& v = m.MutableVertices();
    v[0] = vec3(0);
    for (int i = 0; i <= kRays; ++i) {
        // With halfAngle 0.5 and phase 0 the angle runs from -0.5 at ray 0 through 0 at ray 30 to
        // 0.5 at ray 60, in radians. Angle 0 points along +Z.
        float a = -halfAngle + 2 * halfAngle * i / kRays + phase;
        v[i + 1] = vec3(std::sin(a), 0, std::cos(a)) * rayLengths[i];
    }
    m.MarkChanged();
}

// Members are destroyed in reverse order, so the engine goes before the platform it was attached
// to. The pointers in fans are borrowed from mesh filters and own nothing.
struct Scene {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
    std::vector<Mesh*> fans;
    std::vector<float> rays = std::vector<float>(kRays + 1, 4.0f);
};

std::unique_ptr<Scene> MakeScene(glm::ivec2 size, bool populated) {
    auto s = std::make_unique<Scene>();
    PlatformOptions o;
    o.screenshotPath = "/dev/null";
    o.frames = 1 << 30;
    o.logical = size;
    std::string error;
    s->platform = Platform::Create(o, error);
    if (!s->platform) return nullptr;
    s->engine = std::make_unique<Engine>();
    s->platform->Attach(*s->engine);
    GameObject* cam = CreateGameObject("cam");
    cam->transform().SetPosition({0, 14, -9});
    cam->transform().SetEulerAngles({57.26f, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 40;
    // The unpopulated scene ends here with a camera alone, which gives the baseline of clearing
    // and presenting.
    if (!populated) return s;
    CreateGameObject("sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});
    std::vector<std::shared_ptr<Material>> mats;
    for (Color c : {Color(0.8f, 0.8f, 0.78f, 1), Color(0.35f, 0.42f, 0.52f, 1), Color(0.9f, 0.5f, 0.1f, 1),
                    Color(0.1f, 0.7f, 0.6f, 1), Color(0.5f, 0.5f, 0.3f, 1)}) {
        mats.push_back(Material::Create("Standard"));
        mats.back()->SetColor(c);
    }
    auto box = Primitives::Get(PrimitiveType::Box);
    for (int i = 0; i < 500; ++i) {
        GameObject* go = CreateGameObject("box");
        // A grid of 25 columns and 20 rows by integer division: box 0 stands at x -12, z -6 and
        // box 499 at x 12, z 13.
        go->transform().SetPosition({(i % 25) - 12.0f, 0.5f, (i / 25) - 6.0f});
        go->transform().SetLocalScale({0.8f, 0.4f + 0.1f * (i % 7), 0.8f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(box);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mats[i % mats.size()]);
    }
    auto fanMat = Material::Create("Unlit/Transparent");
    fanMat->SetColor({0.2f, 0.9f, 0.3f, 0.25f});
    for (int i = 0; i < kFans; ++i) {
        GameObject* go = CreateGameObject("fan");
        go->transform().SetPosition({(i % 5) * 5.0f - 10.0f, 0.05f, (i / 5) * 4.0f - 6.0f});
        auto* f = go->AddComponent<MeshFilter>();
        // RunFrames rewrites the fan through the pointer stored on the next line, so both mesh()
        // calls must give the same mesh.
        InitFan(*f->mesh());
        s->fans.push_back(f->mesh());
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(fanMat);
    }
    return s;
}

void RunFrames(benchmark::State& state, bool populated) {
    glm::ivec2 size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto s = MakeScene(size, populated);
    if (!s) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    float phase = 0;
    for (auto _ : state) {
        phase += 0.01f;
        for (Mesh* m : s->fans) RebuildFan(*m, s->rays, 0.5f, phase);
        s->engine->Frame();
        s->platform->Present();
        glFinish();  // count the rasteriser's work, not only the submission
    }
    // Read after the loop, so the counters describe the last frame, not a sum or a mean.
    state.counters["draw_calls"] = s->platform->renderer().lastFrameStats().drawCalls;
    state.counters["items"] = s->platform->renderer().lastFrameStats().items;
}

void BM_FrameClearPresent(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_Frame500BoxesAnd20Fans(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_FrameClearPresent)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500BoxesAnd20Fans)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_Rebuild20FansOf60Rays(benchmark::State& state) {
    std::vector<Mesh> fans(kFans);
    // These meshes belong to no engine or renderer, so the loop times the vertex arithmetic and
    // the change mark without an upload.
    for (Mesh& m : fans) InitFan(m);
    std::vector<float> rays(kRays + 1, 4.0f);
    float phase = 0;
    for (auto _ : state) {
        phase += 0.01f;
        for (Mesh& m : fans) RebuildFan(m, rays, 0.5f, phase);
        benchmark::DoNotOptimize(fans.front().vertices().data());
    }
}
BENCHMARK(BM_Rebuild20FansOf60Rays)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
