#pragma once
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Engine;

// Owns the live tweens and steps them at the engine's Animate stage on game time. Tweens made
// during a step start with the next step.
class TweenManager {
  public:
    static TweenManager& Instance();

    // Steps every frame of `engine`; returns the stage id.
    int Install(Engine& engine);
    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        (stepping_ ? added_ : tweens_).push_back(std::move(tween));
        return ref;
    }
    // Takes a tween out of the manager (a sequence adopting it); null if it is not here.
    std::unique_ptr<Tween> Release(Tween& tween);
    void Step(float dt);
    // Kills the tweens of `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    size_t count() const { return tweens_.size() + added_.size(); }
    void Clear();

  private:
    std::vector<std::unique_ptr<Tween>> tweens_, added_;
    bool stepping_ = false;
};

}  // namespace engine
