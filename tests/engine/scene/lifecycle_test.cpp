/*
 * Runs the engine frame by frame and checks when component hooks fire, when destruction and scene
 * loads take effect, how lookups treat inactive objects and how transforms follow their parents.
 * Recorder components push their hooks into gEvents, a list shared by the whole file, and the
 * tests compare that list, or positions in it, with the expected order. The fixture empties the
 * list and registers Recorder before each test body, so templates can name the type. What is
 * checked before a Step happened at once, inside the call; what is checked after it needed a
 * frame.
 */
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/scene/method_registry.h"
#include "engine/scene/template.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Filled in the order things happen, by hooks and by stage callbacks alike. It outlives a single
// test, so leftovers would shift every comparison if SetUp did not clear it.
std::vector<std::string> gEvents;

// Records every hook it receives as "<object>.<hook>".
class Recorder : public Component {
  public:
    // Events are told apart by object name alone, so the recorded objects of one test need
    // different names.
    std::string tag() const { return gameObject().name(); }
    void Awake() override { gEvents.push_back(tag() + ".Awake"); }
    void OnEnable() override { gEvents.push_back(tag() + ".OnEnable"); }
    void OnDisable() override { gEvents.push_back(tag() + ".OnDisable"); }
    void Start() override { gEvents.push_back(tag() + ".Start"); }
    // The three per-frame hooks stay silent unless logFrames is set; a test can then step several
    // frames and still compare the whole list of one-off hooks.
    void FixedUpdate() override {
        if (logFrames) gEvents.push_back(tag() + ".FixedUpdate");
    }
    void Update() override {
        if (logFrames) gEvents.push_back(tag() + ".Update");
        // Clearing the pointer makes this a single request: by the next Update the object is gone
        // and the pointer would dangle.
        if (destroyOnUpdate) {
            Destroy(destroyOnUpdate);
            destroyOnUpdate = nullptr;
        }
        // Asked for in the middle of a frame, so a test can see that the load waits for its own
        // place later in that frame. Clearing the name stops a second load.
        if (!loadOnUpdate.empty()) {
            Engine::Current().LoadScene(loadOnUpdate);
            loadOnUpdate.clear();
        }
        // The flag drops first, so one request makes one child. The mark is pushed after
        // AddComponent, which puts whatever hooks ran inside that call just ahead of it.
        if (spawnOnUpdate) {
            spawnOnUpdate = false;
            GameObject* child = CreateGameObject("Spawned");
            child->AddComponent<Recorder>();
            gEvents.push_back("spawned");
        }
    }
    void LateUpdate() override {
        if (logFrames) gEvents.push_back(tag() + ".LateUpdate");
    }
    void OnDestroy() override { gEvents.push_back(tag() + ".OnDestroy"); }
    // Called by name.
    void Called() { gEvents.push_back(tag() + ".Called"); }
    // Nothing is recorded until the wait of 0.01 s is over, so the event shows when the routine
    // was resumed, not when it was started.
    Coroutine Routine() {
        co_await WaitForSeconds(0.01f);
        gEvents.push_back(tag() + ".Routine");
    }
    // The one member SetUp registers as a template field; the members below are set from test
    // code.
    bool logFrames = false;
    bool spawnOnUpdate = false;
    GameObject* destroyOnUpdate = nullptr;
    std::string loadOnUpdate;
};

// Gives the first position of an event, or the largest size_t if it never happened. An EXPECT_LT
// on two positions therefore proves that its left event took place, but passes when the right one
// is missing.
size_t IndexOf(const std::string& e) {
    for (size_t i = 0; i < gEvents.size(); ++i)
        if (gEvents[i] == e) return i;
    return static_cast<size_t>(-1);
}

class LifecycleTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gEvents.clear();
        engine().registry().Register<Recorder>("Recorder").Field("logFrames", &Recorder::logFrames);
    }
};

TEST_F(LifecycleTest, TemplateAwakesBeforeAnyStartAndStartBeforeFirstUpdate) {
    // A and B log their frames; C is inactive in the file and must stay without hooks through
    // instantiation and the frame after it.
    WriteContent("t.json", R"({"name":"A","components":[{"type":"Recorder","logFrames":true}],
        "children":[{"name":"B","components":[{"type":"Recorder","logFrames":true}]},
                    {"name":"C","active":false,"components":[{"type":"Recorder"}]}]})");
    const Template* t = Resources::Load("t");
    ASSERT_NE(t, nullptr);
    GameObject* a = Instantiate(*t);
    ASSERT_NE(a, nullptr);
    // Awake has run before Instantiate returns, for every active object, in tree order.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    Step(1, 0.02);
    // B is the last to awake and A the first to start, so this one comparison covers the whole
    // tree.
    EXPECT_LT(IndexOf("B.Awake"), IndexOf("A.Start"));
    EXPECT_LT(IndexOf("A.Start"), IndexOf("A.FixedUpdate"));
    EXPECT_LT(IndexOf("B.Start"), IndexOf("B.FixedUpdate"));
    EXPECT_LT(IndexOf("A.FixedUpdate"), IndexOf("A.Update"));
    EXPECT_EQ(IndexOf("C.Awake"), static_cast<size_t>(-1));
}

TEST_F(LifecycleTest, InactiveObjectComesToLifeOnFirstActivation) {
    GameObject* go = CreateGameObject("Late");
    // Switched off before the component is added, so AddComponent meets an inactive object and
    // Awake is held back.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Step(3);
    EXPECT_TRUE(gEvents.empty());
    go->SetActive(true);
    // Awake and OnEnable run inside SetActive, with no frame in between.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    Step(1);
    // Awake is not repeated on the second activation, while OnEnable is. Start waits for a frame
    // and comes once, although the object was enabled twice.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Late.Awake", "Late.OnEnable", "Late.OnDisable",
                                                 "Late.OnEnable", "Late.Start"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateAwakesAtOnceAndStartsNextFrame) {
    GameObject* go = CreateGameObject("Maker");
    go->AddComponent<Recorder>()->spawnOnUpdate = true;
    Step(1);
    // The list now reads Maker.Awake, Maker.OnEnable, Maker.Start, Spawned.Awake,
    // Spawned.OnEnable, spawned: the mark is at 5 and the child's Awake at 3.
    size_t spawned = IndexOf("spawned");
    ASSERT_NE(spawned, static_cast<size_t>(-1));
    EXPECT_EQ(gEvents[spawned - 2], "Spawned.Awake");  // Awake and OnEnable inside the call
    // Pending Starts run ahead of Update, so a child made during Update has missed them for this
    // frame.
    EXPECT_EQ(IndexOf("Spawned.Start"), static_cast<size_t>(-1));
    Step(1);
    EXPECT_NE(IndexOf("Spawned.Start"), static_cast<size_t>(-1));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefReadsNull) {
    GameObject* go = CreateGameObject("Doomed");
    Recorder* r = go->AddComponent<Recorder>();
    GameObject* child = CreateGameObject("Child", &go->transform());
    child->AddComponent<Recorder>();
    // Handles to the object, its component and its child: destroying the object alone must turn
    // all three null.
    Ref<GameObject> ref(go);
    Ref<Recorder> cref(r);
    Ref<GameObject> childRef(child);
    Step(1);
    // Called between frames, so the request stays pending until the flush inside the next Step.
    Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(scene().Find("Doomed"), go);  // still there until the frame ends
    EXPECT_EQ(IndexOf("Doomed.OnDestroy"), static_cast<size_t>(-1));
    Step(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_FALSE(childRef);
    EXPECT_LT(IndexOf("Doomed.OnDisable"), IndexOf("Doomed.OnDestroy"));
    // The child was never passed to Destroy; it goes because its parent does.
    EXPECT_NE(IndexOf("Child.OnDestroy"), static_cast<size_t>(-1));
    EXPECT_EQ(scene().Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, HandleNeverAliasesALaterObject) {
    GameObject* a = CreateGameObject("A");
    Ref<GameObject> ra(a);
    Destroy(a);
    Step(1);
    // B may take over the storage A left behind. The old handle must still read null and differ
    // from a handle to B.
    GameObject* b = CreateGameObject("B");
    EXPECT_FALSE(ra);
    EXPECT_NE(Ref<GameObject>(b), ra);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyMarkedObjects) {
    WriteContent("scenes/Next.json", R"({"roots":[{"name":"Fresh","components":[{"type":"Recorder"}]}]})");
    GameObject* keep = CreateGameObject("Keep");
    GameObject* drop = CreateGameObject("Drop");
    CreateGameObject("DropChild", &drop->transform());
    DontDestroyOnLoad(keep);
    // Handles rather than the raw pointers are tested after the load, since drop points to a
    // destroyed object by then.
    Ref<GameObject> rk(keep), rd(drop);
    // The bare name finds scenes/Next.json, and the switch happens within the next frame.
    engine().LoadScene("Next");
    Step(1);
    EXPECT_TRUE(rk);
    EXPECT_FALSE(rd);
    EXPECT_NE(scene().Find("Fresh"), nullptr);
    EXPECT_EQ(scene().Find("DropChild"), nullptr);
}

// One frame runs its stages in the order behaviour depends on: input, fixed steps (pending Starts,
// FixedUpdate, physics, contacts), Update, calls by name, routines, Animate, LateUpdate, the flush of
// deferred destruction, a pending scene load, Draw.
TEST_F(LifecycleTest, OneFrameRunsEveryStageInItsPinnedOrder) {
    // Lets Invoke find the method by its text name.
    MethodRegistry::Register<Recorder>("Called", &Recorder::Called);
    WriteContent("scenes/Next.json", R"({"roots":[{"name":"Loaded","components":[{"type":"Recorder"}]}]})");
    using Stage = engine::Engine::Stage;
    // Listed out of frame order, so a match shows that the stage decides when a callback runs, not
    // the order of registration.
    const std::pair<Stage, const char*> stages[] = {
        {Stage::Draw, "Draw"},       {Stage::Animate, "Animate"}, {Stage::Contacts, "Contacts"},
        {Stage::Physics, "Physics"}, {Stage::Input, "Input"},
    };
    for (const auto& [stage, name] : stages)
        engine().AddStage(stage, [name = std::string(name)](float) { gEvents.push_back(name); });

    GameObject* actor = CreateGameObject("A");
    // Without this mark the scene load would destroy A as well and add its OnDisable and OnDestroy
    // to the list.
    DontDestroyOnLoad(actor);
    Recorder* a = actor->AddComponent<Recorder>();
    GameObject* doomed = CreateGameObject("Doomed");
    doomed->AddComponent<Recorder>();
    // This delay and the one in Routine are both 0.01 s, shorter than the 0.02 s frame, so both
    // come due within it.
    a->Invoke("Called", 0.01f);
    a->StartCoroutine(a->Routine());
    // Drops the Awake and OnEnable of both objects, leaving the frame alone in the list.
    gEvents.clear();
    a->logFrames = true;
    // Destruction and load are requested in the same Update, which shows that the flush comes
    // before the load.
    a->destroyOnUpdate = doomed;
    a->loadOnUpdate = "Next";

    Step(1, 0.02);  // one fixed step
    // Loaded is awake before Draw but has no Start here, as the pending Starts of this frame ran
    // before it existed.
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "Input", "A.Start", "Doomed.Start", "A.FixedUpdate", "Physics", "Contacts",
                           "A.Update", "A.Called", "A.Routine", "Animate", "A.LateUpdate", "Doomed.OnDisable",
                           "Doomed.OnDestroy", "Loaded.Awake", "Loaded.OnEnable", "Draw"}));
}

TEST_F(LifecycleTest, ComponentLookupsHonourIncludeInactive) {
    GameObject* root = CreateGameObject("Root");
    GameObject* off = CreateGameObject("Off", &root->transform());
    off->SetActive(false);
    off->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>().size(), 0u);
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>(true).size(), 1u);
    // The search begins at the object itself, so it returns Off's own Transform and not Root's.
    EXPECT_EQ(off->GetComponentInParent<Transform>(true), &off->transform());
    EXPECT_EQ(scene().Find("Off"), nullptr);
    EXPECT_EQ(scene().FindIncludingInactive("Off"), off);
}

TEST_F(LifecycleTest, TransformParentingKeepsWorldOrLocal) {
    GameObject* p = CreateGameObject("P");
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetEulerAngles({0, 90, 0});
    GameObject* c = CreateGameObject("C");
    c->transform().SetPosition({10, 0, 5});
    // With true the world pose is kept: C stays at (10, 0, 5) and its local values change to suit
    // the moved and turned parent.
    c->transform().SetParent(&p->transform(), true);
    EXPECT_NEAR(glm::distance(c->transform().position(), vec3(10, 0, 5)), 0, 1e-4);
    GameObject* d = CreateGameObject("D");
    d->transform().SetLocalPosition({0, 0, 1});
    // With false the local pose is kept: the parent's yaw turns (0, 0, 1) into (1, 0, 0), and its
    // position (10, 0, 0) makes that (11, 0, 0).
    d->transform().SetParent(&p->transform(), false);
    // Forward of a 90° yaw is +X.
    EXPECT_NEAR(glm::distance(d->transform().position(), vec3(11, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(p->transform().forward(), vec3(1, 0, 0)), 0, 1e-5);
    EXPECT_EQ(p->transform().Find("C"), &c->transform());
    // C was attached first, so D has to move ahead of it to become child 0.
    d->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &d->transform());
    EXPECT_NEAR(p->transform().eulerAngles().y, 90, 1e-3);
    // P has two children, so index 5 must give null and log one error.
    LogCapture capture;
    EXPECT_EQ(p->transform().GetChild(5), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "out of range"), 1);
}

// World values are cached by version; each way a pose can change above an object reaches it, even
// right after its world values were read.
TEST_F(LifecycleTest, WorldPoseFollowsEveryChangeAboveIt) {
    GameObject* a = CreateGameObject("A");
    GameObject* b = CreateGameObject("B", &a->transform());
    GameObject* c = CreateGameObject("C", &b->transform());
    GameObject* other = CreateGameObject("Other");
    b->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetLocalPosition({0, 0, 1});
    other->transform().SetPosition({0, 5, 0});
    other->transform().SetEulerAngles({0, 180, 0});
    // The pose composed from the local values up the chain, by hand.
    auto composed = [](const Transform& t) {
        // Climbs from the object to its root, putting each level's translate * rotate * scale in
        // front of the product so far. Only local values are read, so the result does not depend
        // on cached world values.
        glm::mat4 m(1);
        for (const Transform* x = &t; x; x = x->parent())
            m = glm::translate(glm::mat4(1), x->localPosition()) * glm::mat4_cast(x->localRotation()) *
                glm::scale(glm::mat4(1), x->localScale()) * m;
        return m;
    };
    // Inside this test the name hides the fixture's Step call.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // Each change starts from the pose the one before it left, so the order matters: the move back
    // under A needs B to be a root first.
    const Step steps[] = {
        {"grandparent moved",
         [&] {
             a->transform().SetPosition({3, 0, 0});
         }},
        {"grandparent turned",
         [&] {
             a->transform().SetEulerAngles({0, 90, 0});
         }},
        {"grandparent scaled",
         [&] {
             a->transform().SetLocalScale({2, 2, 2});
         }},
        {"parent turned",
         [&] {
             b->transform().SetLocalEulerAngles({30, 0, 0});
         }},
        {"parent moved to another keeping its local pose",
         [&] { b->transform().SetParent(&other->transform(), false); }},
        {"new grandparent moved",
         [&] {
             other->transform().SetLocalPosition({0, -2, 4});
         }},
        {"parent made a root keeping its local pose", [&] { b->transform().SetParent(nullptr, false); }},
        {"parent moved back under its old parent keeping its world pose",
         [&] { b->transform().SetParent(&a->transform(), true); }},
        {"object moved under another keeping its local pose",
         [&] { c->transform().SetParent(&other->transform(), false); }},
    };
    // World values are read before each change to fill the cache; a change that failed to reach C
    // would then show up as an old value.
    for (const Step& s : steps) {
        (void)c->transform().localToWorld();
        (void)c->transform().rotation();
        s.change();
        const glm::mat4 want = composed(c->transform());
        EXPECT_NEAR(glm::distance(c->transform().position(), vec3(want[3])), 0, 1e-4) << s.what;
        // Column 2 is the object's +Z axis. It is normalised because the scale of 2 stretches it.
        EXPECT_NEAR(glm::distance(c->transform().forward(), glm::normalize(vec3(want[2]))), 0, 1e-4)
            << s.what;
        // A point off the origin brings rotation and scale into the result, which the position
        // alone would not show.
        EXPECT_NEAR(glm::distance(c->transform().TransformPoint({1, 2, 3}), vec3(want * vec4(1, 2, 3, 1))), 0,
                    1e-4)
            << s.what;
    }
}

}  // namespace
