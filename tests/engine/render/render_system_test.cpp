#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/render/null_renderer.h"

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

}  // namespace
}  // namespace engine
