#include "sdk/loom.h"

#include "engine/scene/engine.h"
#include "engine/time/time.h"

namespace sdk {

namespace {
engine::Ref<Loom> gCurrent;
bool gInitialized = false;
}  // namespace

Loom* Loom::Current() {
    Initialize();
    return gCurrent.get();
}

void Loom::Initialize() {
    if ((gInitialized && gCurrent) || !engine::Engine::HasCurrent() || !engine::Engine::Current().IsRunning())
        return;
    engine::GameObject* go = engine::CreateGameObject(kObjectName);
    engine::DontDestroyOnLoad(go);
    go->AddComponent<Loom>();
}

void Loom::Awake() {
    gCurrent = this;
    gInitialized = true;
}

void Loom::OnDisable() {
    if (gCurrent == this) gCurrent.reset();
}

void Loom::QueueOnMainThread(Action taction, std::any tparam, float time) {
    Loom* loom = gCurrent.get();
    if (!loom || !taction) return;
    std::lock_guard lock(loom->mutex_);
    loom->items_.push_back({engine::Time::timeAsDouble() + time, std::move(taction), std::move(tparam)});
}

void Loom::Update() {
    double now = engine::Time::timeAsDouble();
    {
        std::lock_guard lock(mutex_);
        for (auto it = items_.begin(); it != items_.end();) {
            if (it->time <= now) {
                running_.push_back(std::move(*it));
                it = items_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Item& item : running_) item.action(item.param);
    running_.clear();
}

}  // namespace sdk
