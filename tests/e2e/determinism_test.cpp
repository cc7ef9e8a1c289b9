// The simulation is deterministic: the same level, route and seed give the same world. Two runs of
// the whole program one after the other in this process (the second built after the first is torn
// down) must agree on every object's name, active flag and world pose, frame for frame.
#include <cstring>
#include <string>

#include "app/game_app.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

// FNV-1a over the scene's objects in tree order: name, active flag, world position and rotation.
class TransformHash {
  public:
    void Add(const engine::Transform& t) {
        const engine::GameObject& go = t.gameObject();
        Bytes(go.name().data(), go.name().size());
        const char active = go.activeSelf() ? 1 : 0;
        Bytes(&active, 1);
        const engine::vec3 p = t.position();
        const engine::quat q = t.rotation();
        const float values[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
        Bytes(values, sizeof values);
        for (const engine::Transform* c : t.children()) Add(*c);
    }
    uint64_t value() const { return h_; }

  private:
    void Bytes(const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    uint64_t h_ = 14695981039346656037ull;
};

uint64_t HashScene(Game& game) {
    TransformHash h;
    for (const engine::Transform* root : game.app().engine().scene().RootTransforms()) h.Add(*root);
    return h.value();
}

struct Trace {
    std::vector<uint64_t> hashes;  // one per sampled frame
    int frames = 0;
};

// Boots on a fresh save folder, drives level 1's route to its end, and hashes the scene every 10
// frames from the first touch on, and once more 60 frames after the route.
::testing::AssertionResult Play(Trace& out) {
    test::TempFolder save;
    Game game(save.path());
    if (auto r = game.Boot({.seed = 7, .agentLevel = 1, .level = 1}); !r) return r;
    if (auto r = game.WaitUntil([&] { return game.IsOpen("MainUI") && game.HasPlayer(); }, "the main screen");
        !r)
        return r;
    game.Wait(0.3);
    const int start = engine::Time::frameCount();
    auto sample = [&] {
        if ((engine::Time::frameCount() - start) % 10 == 0) out.hashes.push_back(HashScene(game));
        return game.IsOpen("FinishUI") || game.IsOpen("FailUI");
    };
    if (auto r = game.Drive(ParseRoute(kLevelOneRoute), sample); !r) return r;
    game.Frames(60);
    out.hashes.push_back(HashScene(game));
    out.frames = engine::Time::frameCount() - start;
    game.Shutdown();
    return ::testing::AssertionSuccess();
}

TEST(Determinism, TheSameRouteAndSeedTwiceGiveTheSameTransforms) {
    Trace first, second;
    ASSERT_TRUE(Play(first));
    ASSERT_TRUE(Play(second));
    ASSERT_GT(first.hashes.size(), 20u) << "the route ran too few frames to mean anything";
    EXPECT_EQ(first.frames, second.frames);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    for (size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(first.hashes[i], second.hashes[i])
            << "the runs part at sample " << i << " (frame " << i * 10 << " after the first touch)";
}

}  // namespace
}  // namespace e2e
