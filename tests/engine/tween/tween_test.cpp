/*
 * Drives tweens on one scene node with a manually advanced clock, so checks fall on known frames.
 * SetUp builds an engine, installs the shared TweenManager on it and creates the node; Run then
 * alternates clock steps and engine frames. A single test walks a table of cases and rebuilds the
 * fixture before each one, because the manager is a singleton and would carry tweens over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/scene/engine.h"
#include "engine/time/clock.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
  public:
    void SetUp() override {
        TweenManager::Instance().Clear();
        auto c = std::make_unique<ManualClock>();
        // The raw pointer is taken before the move, which leaves c empty. The engine owns the
        // clock from then on, so clock must not be used after engine is reset.
        clock = c.get();
        engine = std::make_unique<Engine>(std::move(c));
        TweenManager::Instance().Install(*engine);
        node = &static_cast<RectTransform&>(
            engine->scene().CreateObject("Node", std::make_unique<RectTransform>(), nullptr)->transform());
    }
    void TearDown() override {
        // Tweens are dropped while their targets still exist; the reset then takes the scene and
        // node away.
        TweenManager::Instance().Clear();
        engine.reset();
    }
    void Run(float seconds, float dt = 0.02f) {
        // The 1e-4 margin absorbs rounding in the summed t, so 0.48 gives 24 frames of 0.02 and
        // not 25. A length that is no multiple of dt is rounded up: 0.25 runs 13 frames, 0.26 s.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            clock->Advance(dt);
            engine->Frame();
        }
    }
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    RectTransform* node = nullptr;
};

TEST_F(TweenTest, Behaviours) {
    struct Case {
        const char* name;
        std::function<void(TweenTest&)> run;
    };
    const Case cases[] = {
        {"a move reaches its end exactly at its duration",
         [](TweenTest& f) {
             Tweens::AnchorPos(*f.node, {100, -50}, 0.5f);
             f.Run(0.48f);
             EXPECT_LT(f.node->anchoredPosition().x, 100);
             f.Run(0.02f);
             EXPECT_EQ(f.node->anchoredPosition(), vec2(100, -50));
             EXPECT_EQ(TweenManager::Instance().count(), 0u);
         }},
        {"out-bounce matches the standard formula",
         [](TweenTest&) {
             // First arc of the curve: 7.5625 * 0.25 * 0.25 = 0.47265625.
             EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, 0.25f), 0.47265625f, 1e-6f);
             EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-6f);
             EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, 0.75f), 0.97265625f, 1e-6f);
             // In-bounce mirrors the out curve, 1 - OutBounce(1 - 0.25), hence the value at 0.75.
             EXPECT_NEAR(Easing::Evaluate(Ease::InBounce, 0.25f), 1 - 0.97265625f, 1e-6f);
         }},
        {"a sequence with an interval fires its end action once, after all parts",
         [](TweenTest& f) {
             int ends = 0;
             Sequence& s = Tweens::NewSequence();
             // The parts last 0.3 + 0.8 + 0.3 = 1.4 s. The checks fall at 0.4 s (inside the
             // interval), 1.3 s (last part running), 1.5 s (ended) and 2.5 s (no second call).
             s.Append(Tweens::AnchorPosY(*f.node, -100, 0.3f).SetEase(Ease::OutBounce))
                 .AppendInterval(0.8f)
                 .Append(Tweens::AnchorPosY(*f.node, 0, 0.3f).SetEase(Ease::InBounce))
                 .OnComplete([&ends] { ++ends; });
             s.Restart();
             f.Run(0.4f);
             EXPECT_EQ(f.node->anchoredPosition().y, -100);
             f.Run(0.9f);
             EXPECT_EQ(ends, 0);
             f.Run(0.2f);
             EXPECT_EQ(ends, 1);
             EXPECT_EQ(f.node->anchoredPosition().y, 0);
             f.Run(1.0f);
             EXPECT_EQ(ends, 1);
         }},
        {"kill by target stops it; with completion it lands and ends",
         [](TweenTest& f) {
             int ends = 0;
             Tweens::AnchorPosX(*f.node, 200, 1).OnComplete([&ends] { ++ends; });
             f.Run(0.5f);
             float mid = f.node->anchoredPosition().x;
             EXPECT_EQ(TweenManager::Instance().Kill(f.node), 1);
             f.Run(0.5f);
             EXPECT_EQ(f.node->anchoredPosition().x, mid);
             EXPECT_EQ(ends, 0);
             Tweens::AnchorPosX(*f.node, 300, 1).OnComplete([&ends] { ++ends; });
             f.Run(0.1f);
             TweenManager::Instance().Kill(f.node, true);
             EXPECT_EQ(f.node->anchoredPosition().x, 300);
             EXPECT_EQ(ends, 1);
         }},
        {"a destroyed target ends its tween safely and silently",
         [](TweenTest& f) {
             auto* img = f.node->gameObject().AddComponent<Image>();
             int ends = 0;
             Ref<Tween> fade = Tweens::Fade(*img, 0, 1).OnComplete([&ends] { ++ends; });
             // Both tweens hang on one game object, through its Image and its transform, so
             // destroying it must end both. node dangles after that and is not read again in this
             // case.
             Tweens::Pulse(*f.node, vec3(1.2f), 0.25f);
             f.Run(0.1f);
             Destroy(&f.node->gameObject());
             f.Run(0.5f);
             EXPECT_FALSE(fade.alive());
             EXPECT_EQ(ends, 0);
             EXPECT_EQ(TweenManager::Instance().count(), 0u);
         }},
        {"punch and jump return to their end values",
         [](TweenTest& f) {
             f.node->SetAnchoredPosition({32, 0});
             Tweens::PunchAnchorPos(*f.node, {0, 15}, 0.5f, 10, 1);
             f.Run(0.25f);
             f.Run(0.25f);
             EXPECT_NEAR(glm::distance(f.node->anchoredPosition(), vec2(32, 0)), 0, 1e-4f);
             Tweens::JumpAnchorPos(*f.node, {100, -80}, 300, 1, 0.5f);
             f.Run(0.26f);
             // A straight path from y 0 to -80 would not rise, so this height comes from the
             // jump's arc.
             EXPECT_GT(f.node->anchoredPosition().y, 100);
             f.Run(0.24f);
             EXPECT_EQ(f.node->anchoredPosition(), vec2(100, -80));
         }},
        {"an endless pulse goes back and forth",
         [](TweenTest& f) {
             Tweens::Pulse(*f.node, vec3(2), 0.5f);
             f.Run(0.5f);
             EXPECT_NEAR(f.node->localScale().x, 2, 1e-4f);
             f.Run(0.5f);
             EXPECT_NEAR(f.node->localScale().x, 1, 1e-4f);
             EXPECT_EQ(TweenManager::Instance().count(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so a case first tears down what is there. Its
        // own TearDown cleans up after the last case.
        TearDown();
        SetUp();
        c.run(*this);
    }
}

}  // namespace
}  // namespace engine
