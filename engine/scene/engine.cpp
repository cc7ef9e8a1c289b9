/*
 * Drives the scene, delayed calls, coroutines and registered stages from one clock, in a fixed
 * order per frame. The constructor resets the shared Time state and makes this engine current;
 * Frame then advances that state before anything reads it. LoadScene only notes a name, which
 * Frame acts on once destroyed objects are flushed. Each engine restores the one before it on
 * destruction, so nested engines must go in reverse order of creation.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
std::atomic<std::thread::id> gMainThread{};
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SteadyClock>()) {
    gMainThread.store(std::this_thread::get_id());
    previous_ = gCurrent;
    gCurrent = this;
    Time::State& t = Time::Mutable();
    t = {};
    t.realClock = clock_.get();
    lastClock_ = clock_->Now();
    scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // Cleared first so that a LoadScene call during teardown is ignored. Scheduled calls and
    // routines go before the scene they act on, and gCurrent is restored last so that teardown
    // code still finds this engine.
    running_ = false;
    coroutines_.Clear();
    invoker_.Clear();
    scene_.reset();
    if (Time::Mutable().realClock == clock_.get()) Time::Mutable().realClock = nullptr;
    gCurrent = previous_;
}

Engine& Engine::Current() {
    if (!gCurrent) {
        Log::Error("Engine::Current: no engine exists");
        std::abort();
    }
    return *gCurrent;
}

bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}

std::thread::id Engine::MainThread() {
    return gMainThread.load();
}

int Engine::AddStage(Stage stage, StageFn fn) {
    int id = nextStageId_++;
    stages_.push_back({id, stage, std::move(fn)});
    return id;
}

void Engine::RemoveStage(int id) {
    std::erase_if(stages_, [id](const StageEntry& e) { return e.id == id; });
}

void Engine::RunStage(Stage stage, float dt) {
    // An index stays usable when a stage adds another and the vector reallocates. Calling a copy
    // keeps the function alive even if the stage removes itself.
    for (size_t i = 0; i < stages_.size(); ++i)
        if (stages_[i].stage == stage) {
            auto fn = stages_[i].fn;  // a stage may add or remove stages
            fn(dt);
        }
}

void Engine::Frame() {
    Time::State& t = Time::Mutable();
    double now = clock_->Now();
    // A clock that steps back counts as 0 and a long stall is cut to the maximum. The excess is
    // dropped, because lastClock_ takes the real reading.
    double dtExact = std::clamp<double>(now - lastClock_, 0.0, Time::kMaxDeltaTime);
    float dt = static_cast<float>(dtExact);
    lastClock_ = now;
    ++t.frameCount;
    // lastClock_ has already moved on, so resuming causes no time jump. Delayed calls, routines
    // and pending scene loads wait until then.
    if (paused_) {
        t.deltaTime = 0;
        RunStage(Stage::Input, 0);
        RunStage(Stage::Draw, 0);
        return;
    }
    t.deltaTime = dt;
    t.time += dtExact;

    RunStage(Stage::Input, dt);

    int steps = 0;
    // With steps of 0.02, fixedClock_ at 0.10 and game time at 0.15, steps run at 0.10 and 0.12;
    // the next would end at 0.16, so the remainder waits for a later frame. The small tolerance
    // keeps rounding from delaying a step that is due.
    while (fixedClock_ + Time::kFixedDeltaTime <= t.time + 1e-7 && steps < Time::kMaxFixedStepsPerFrame) {
        t.fixedTime = fixedClock_;
        t.inFixedStep = true;
        scene_->RunPendingStarts();
        scene_->RunFixedUpdate();
        RunStage(Stage::Physics, Time::kFixedDeltaTime);
        RunStage(Stage::Contacts, Time::kFixedDeltaTime);
        t.inFixedStep = false;
        fixedClock_ += Time::kFixedDeltaTime;
        ++steps;
    }
    // Past the step limit the backlog is dropped rather than carried into later frames.
    if (fixedClock_ + Time::kFixedDeltaTime <= t.time) fixedClock_ = t.time - Time::kFixedDeltaTime * 0.5;

    // Repeated here because a frame may have no fixed step, and the steps themselves may have
    // created components.
    scene_->RunPendingStarts();
    scene_->RunUpdate();
    invoker_.Run(t.time);
    coroutines_.RunFrame(t.time);
    RunStage(Stage::Animate, dt);
    scene_->RunLateUpdate();
    scene_->FlushDestroyed();
    if (!pendingScene_.empty()) {
        // The request is taken out before loading, so a LoadScene call made by the new scene's
        // objects is kept for the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(name);
    }
    RunStage(Stage::Draw, dt);
    coroutines_.RunEndOfFrame();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    scene_->BroadcastPause(paused);
}

void Engine::Quit() {
    if (!running_) return;
    scene_->BroadcastQuit();
    running_ = false;
}

void Engine::LoadScene(const std::string& name) {
    if (!running_) {
        Log::Warning("LoadScene('", name, "') during shutdown ignored");
        return;
    }
    // A later request in the same frame replaces this one.
    pendingScene_ = name;
}

void Engine::LoadScene(int index) {
    if (index < 0 || index >= static_cast<int>(sceneList_.size())) {
        Log::Error("LoadScene: no scene at index ", index);
        return;
    }
    LoadScene(sceneList_[static_cast<size_t>(index)]);
}

bool Engine::LoadSceneNow(const std::string& name) {
    const Template* t = Resources::Load("scenes/" + name);
    // Returning before anything is destroyed leaves the current scene intact when the template
    // cannot be loaded.
    if (!t) return false;
    scene_->DestroyUnmarked();
    activeScene_ = name;
    Status s = InstantiateScene(*t);
    return s.ok();
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
    return Engine::Current().scene().CreateObject(std::move(name), parent);
}
void Destroy(GameObject* go) {
    Engine::Current().scene().Destroy(go);
}
void Destroy(Component* c) {
    Engine::Current().scene().Destroy(c);
}
void DontDestroyOnLoad(GameObject* go) {
    Engine::Current().scene().MarkDontDestroyOnLoad(go);
}
GameObject* FindGameObject(std::string_view name) {
    return Engine::Current().scene().Find(name);
}

}  // namespace engine
