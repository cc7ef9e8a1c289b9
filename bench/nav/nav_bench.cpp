/*
 * Times the building of a navigation mesh at several cell sizes and a path query across the
 * finished mesh. Both benchmarks take their input from LevelGeometry, whose fixed seed gives the
 * same walls on each call within one build, so the polygon and corner counts can be compared
 * between runs.
 */
#include <random>

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/log.h"

#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

// A 24 x 40 m floor with 60 wall boxes, as a level's nav mesh sees it.
NavMeshGeometry LevelGeometry() {
    NavMeshGeometry g;
    // Boxes are given as half extents: the floor is 24 x 1 x 40 m, and its centre at -0.5 puts its
    // top at y = 0, where the 2 m high walls stand.
    g.AddBox(glm::mat4(1) * glm::translate(glm::mat4(1), vec3(0, -0.5f, 0)), {12, 0.5f, 20}, true);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-10, 10), z(-18, 18), len(1, 5), yaw(0, 2 * kPi);
    for (int i = 0; i < 60; ++i) {
        glm::mat4 pose = glm::translate(glm::mat4(1), vec3(x(rng), 1, z(rng))) *
                         glm::mat4_cast(glm::angleAxis(yaw(rng), vec3(0, 1, 0)));
        g.AddBox(pose, {len(rng) * 0.5f, 1, 0.2f}, false);
    }
    return g;
}

// Argument: cell size in centimetres (20 is the default).
void BM_NavMeshBuild24x40With60Walls(benchmark::State& state) {
    NavMeshGeometry g = LevelGeometry();
    NavMeshSettings s;
    s.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    int polys = 0;
    for (auto _ : state) {
        auto mesh = NavMesh::Build(g, s);
        if (!mesh) state.SkipWithError(mesh.message().c_str());
        polys = (*mesh)->polygonCount();
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_NavMeshBuild24x40With60Walls)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_NavPathAcrossTheLevel(benchmark::State& state) {
    auto mesh = NavMesh::Build(LevelGeometry(), NavMeshSettings{});
    if (!mesh) {
        state.SkipWithError(mesh.message().c_str());
        return;
    }
    // Kept outside the loop because the counters below read what the last query left in them.
    std::vector<vec3> corners;
    bool partial = false;
    for (auto _ : state) {
        // The ends lie in opposite corners, 1 m in from the floor's edges at 12 and 20.
        bool ok = (*mesh)->FindPath({-11, 0, -19}, {11, 0, 19}, corners, partial);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["corners"] = static_cast<double>(corners.size());
    state.counters["partial"] = partial;
}
BENCHMARK(BM_NavPathAcrossTheLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
