#pragma once
#include <any>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace sdk {

// Main-thread dispatcher: work queued from any thread runs on the main thread in the next frames.
//
// Not built yet: this is the minimal form the game's start-up needs (Initialize before the first
// native call, QueueOnMainThread, a per-frame run). The SDK bridge issue replaces it.
class Loom : public engine::Component {
  public:
    using Action = std::function<void(const std::any&)>;
    static constexpr const char* kObjectName = "Loom";

    static Loom* Current();
    static void Initialize();
    static void QueueOnMainThread(Action taction, std::any tparam, float time = 0);

    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Item {
        double time;
        Action action;
        std::any param;
    };
    std::mutex mutex_;
    std::vector<Item> items_;
    std::vector<Item> running_;
};

}  // namespace sdk
