#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/coroutine.h"
#include "engine/time/invoker.h"

namespace engine {

// Owns the scene, the clocks and the frame loop. One engine is current at a time; game code reaches
// it through Engine::Current() and the free helpers below.
//
// One frame, in this order:
//  1. Input stage (UI event system, then joystick).
//  2. Fixed steps of 0.02 s, as many as game time accrued (at most 5): pending Starts, FixedUpdate,
//     the Physics stage, the Contacts stage.
//  3. Pending Starts, then Update.
//  4. Due calls by name, then waiting routines.
//  5. Animate stage (animators, tweens, curve components).
//  6. LateUpdate.
//  7. Deferred destruction, then a pending scene load.
//  8. Draw stage; end-of-frame routines.
class Engine {
  public:
    enum class Stage { Input, Physics, Contacts, Animate, Draw, Count };
    using StageFn = std::function<void(float dt)>;

    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // The thread that constructed the latest engine: the main thread, on which scene objects live.
    // Recorded before any component can run, so code reached from other threads can tell it apart
    // before it has created anything. Empty until an engine exists; any thread may read it.
    static std::thread::id MainThread();

    Scene& scene() { return *scene_; }
    Invoker& invoker() { return invoker_; }
    CoroutineRunner& coroutines() { return coroutines_; }
    ComponentRegistry& registry() { return registry_; }
    Clock& clock() { return *clock_; }

    // Stages run in the order of registration within their slot. Returns an id for RemoveStage.
    int AddStage(Stage stage, StageFn fn);
    void RemoveStage(int id);

    // One frame on the clock's elapsed time since the last frame (capped at 0.1 s).
    void Frame();

    // Pause stops game time; real time keeps running. Reaches OnApplicationPause.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // The frame rate the application's loop aims for (the loop paces itself; 0 = unpaced).
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    // Application quit: OnApplicationQuit reaches every live component; IsRunning turns false.
    void Quit();
    bool IsRunning() const { return running_; }
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Scene loading: the named scene template ("scenes/<name>") replaces every unmarked object at the
    // end of the frame. Index loads use the scene list.
    void SetSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    void LoadScene(const std::string& name);
    void LoadScene(int index);
    // Loads a scene at once (start-up). Returns false on a content error, which is logged.
    bool LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }

  private:
    void RunStage(Stage stage, float dt);
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Scene> scene_;
    Invoker invoker_;
    CoroutineRunner coroutines_;
    ComponentRegistry registry_;
    struct StageEntry {
        int id;
        Stage stage;
        StageFn fn;
    };
    std::vector<StageEntry> stages_;
    int nextStageId_ = 1;
    double lastClock_ = 0;
    double fixedClock_ = 0;
    bool paused_ = false;
    int targetFrameRate_ = 0;
    bool running_ = true;
    bool quitRequested_ = false;
    std::string pendingScene_;
    std::string activeScene_;
    std::vector<std::string> sceneList_;
    Engine* previous_ = nullptr;
};

// Free helpers over the current engine.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* go);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* go);
GameObject* FindGameObject(std::string_view name);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().scene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().scene().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
