/*
 * Exercises posing by clip name and particle playback, both driven by hand rather than through
 * engine frames. The poser test hands a clip state to a static clip source, calls LateUpdate and
 * reads the part transforms back. The particle tests set the emission fields first, then call
 * Play, and move time on with Simulate. An Engine is alive in the tests that create objects.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/primitive_poser.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

TEST(PrimitivePoser, ClipNamesChoosePoses) {
    using P = PrimitivePoser::Pose;
    struct Case {
        const char* clip;
        P pose;
    } cases[] = {{"Walk", P::Walk},        {"run_fast", P::Walk}, {"Attack", P::Strike},
                 {"KnifeStab", P::Strike}, {"Shoot", P::Shoot},   {"Crawl", P::Crawl},
                 {"Crouch", P::Crouch},    {"Die", P::Death},     {"EnemyDead", P::Death},
                 {"Idle", P::Idle},        {"", P::Idle}};
    for (const Case& c : cases) EXPECT_EQ(PrimitivePoser::Classify(c.clip), c.pose) << c.clip;
}

// An actor with a body, two legs and a right arm as direct children, so each part's local rotation
// can be read without the others adding to it.
class PoserFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root = CreateGameObject("actor");
        auto part = [&](const char* name) {
            return &CreateGameObject(name, &root->transform())->transform();
        };
        Transform* body = part("Body");
        legL = part("LegL");
        legR = part("LegR");
        armR = part("ArmR");
        // The height has to be set before Awake; the last check of the walk test expects the body
        // back at this 1.0.
        body->SetLocalPosition({0, 1, 0});
        poser = root->AddComponent<PrimitivePoser>();
        poser->body = body;
        poser->leftLeg = legL;
        poser->rightLeg = legR;
        poser->rightArm = armR;
        poser->Awake();  // record the rest pose set above
    }
    // The source is static while the test's lambda captures its locals by reference, so it must
    // not outlive the test.
    void TearDown() override { PrimitivePoser::SetClipSource(nullptr); }
    float Pitch(Transform* t) { return glm::degrees(glm::pitch(t->localRotation())); }
    Engine engine;
    GameObject* root = nullptr;
    Transform *legL = nullptr, *legR = nullptr, *armR = nullptr;
    PrimitivePoser* poser = nullptr;
};

TEST_F(PoserFixture, WalkSwingsLegsOppositeAndDeathLaysTheBodyDown) {
    PrimitivePoser::ClipState state{"Walk", 0.25f};
    PrimitivePoser::SetClipSource([&](const GameObject& actor, PrimitivePoser::ClipState& out) {
        EXPECT_EQ(&actor, root);
        out = state;
        return true;
    });
    poser->LateUpdate();
    EXPECT_NEAR(Pitch(legL), 35.0f, 0.1f);
    EXPECT_NEAR(Pitch(legR), -35.0f, 0.1f);

    state = {"Attack", 0.5f};
    poser->LateUpdate();
    EXPECT_NEAR(Pitch(armR), -110.0f + 360.0f * (Pitch(armR) > 0), 0.5f);
    // The legs were at 35 and -35 degrees a call earlier: a new pose starts from rest, not from
    // the last pose.
    EXPECT_NEAR(Pitch(legL), 0.0f, 0.1f);

    state = {"Die", 1.0f};
    poser->LateUpdate();
    Transform* body = poser->body.get();
    // A dot product of 0 means the body's up axis has turned 90 degrees from upright, whichever
    // way it fell.
    EXPECT_NEAR(std::abs(glm::dot(body->localRotation() * vec3(0, 1, 0), vec3(0, 1, 0))), 0.0f, 1e-3f);
    EXPECT_LT(body->localPosition().y, 1.0f);

    // No animator: back to rest.
    PrimitivePoser::SetClipSource([](const GameObject&, PrimitivePoser::ClipState&) { return false; });
    poser->LateUpdate();
    EXPECT_NEAR(body->localPosition().y, 1.0f, 1e-6f);
    EXPECT_NEAR(Pitch(legL), 0.0f, 1e-3f);
}

TEST(ParticleSystem, PlayWithChildrenStopAndExpire) {
    Engine engine;
    GameObject* root = CreateGameObject("fx");
    auto* parent = root->AddComponent<ParticleSystem>();
    GameObject* child = CreateGameObject("spark", &root->transform());
    auto* sub = child->AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {parent, sub}) {
        // Both systems start empty and stopped, so the counts below come from Play alone.
        p->Clear(false);
        p->Stop(false);
        p->burstCount = 5;
        p->startLifetime = 0.5f;
        p->duration = 1.0f;
    }
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(sub->isPlaying());
    EXPECT_EQ(parent->particleCount(), 5);
    // Empties both systems, so the second burst is counted from zero.
    parent->Clear(true);
    parent->Play(true);
    EXPECT_TRUE(sub->isPlaying());
    EXPECT_EQ(sub->particleCount(), 5);

    parent->Stop(true);
    EXPECT_FALSE(sub->isPlaying());
    EXPECT_TRUE(sub->IsAlive());  // living particles finish their life
    ASSERT_NE(sub->BuildMesh({1, 0, 0}, {0, 1, 0}), nullptr);
    // Four vertices a particle: 5 x 4 = 20.
    EXPECT_EQ(sub->BuildMesh({1, 0, 0}, {0, 1, 0})->vertexCount(), 20);
    sub->Simulate(1.0f);  // past every lifetime (at most 1.25 x 0.5 s)
    EXPECT_FALSE(sub->IsAlive());
    EXPECT_EQ(sub->BuildMesh({1, 0, 0}, {0, 1, 0}), nullptr);
}

TEST(ParticleSystem, EmissionRateOverDurationAndLoop) {
    Engine engine;
    auto* p = CreateGameObject("fx")->AddComponent<ParticleSystem>();
    p->Clear(false);
    p->burstCount = 0;
    p->emissionRate = 10;
    p->duration = 1.0f;
    // Longer than the 2 s simulated, so no particle expires and the count equals the number
    // emitted.
    p->startLifetime = 10;
    p->looping = false;
    p->Play(false);
    for (int i = 0; i < 20; ++i) p->Simulate(0.1f);
    // 20 steps of 0.1 s are 2 s, but emission ends with the 1 s duration: 10 a second x 1 s = 10.
    EXPECT_EQ(p->particleCount(), 10);
    EXPECT_FALSE(p->isPlaying());
    p->looping = true;
    p->Clear(false);
    p->Play(false);
    for (int i = 0; i < 20; ++i) p->Simulate(0.1f);
    EXPECT_TRUE(p->isPlaying());
    // Looping emits through both seconds, 10 x 2 = 20; the margin of 1 covers rounding in the
    // summed float steps.
    EXPECT_NEAR(p->particleCount(), 20, 1);
}

}  // namespace
}  // namespace engine
