/*
 * Owns the running tweens in two lists and advances them once a frame. While Step walks tweens_ by
 * index, tween actions may call back into the manager, so stepping_ sends new tweens to added_ and
 * makes Release and Kill leave the list sizes alone. Once the walk is over, Step compacts tweens_
 * and merges added_ into it.
 */
#include "engine/tween/tween_manager.h"

#include "engine/scene/engine.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

int TweenManager::Install(Engine& engine) {
    return engine.AddStage(Engine::Stage::Animate, [this](float dt) { Step(dt); });
}

std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t.get() == &tween && t->isActive()) {
                std::unique_ptr<Tween> out = std::move(t);
                if (stepping_) {
                    // The step loop compacts null entries; moving out leaves one.
                } else {
                    std::erase(*list, nullptr);
                }
                return out;
            }
    return nullptr;
}

void TweenManager::Step(float dt) {
    stepping_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (t && !t->Step(dt)) tweens_[i].reset();
    }
    stepping_ = false;
    std::erase(tweens_, nullptr);
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    // Release may have emptied entries of added_ during the step, and those nulls came across with
    // the merge.
    std::erase(tweens_, nullptr);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (size_t i = 0; i < list->size(); ++i) {
            Tween* t = (*list)[i].get();
            if (t && t->isActive() && t->HasTarget(target)) {
                t->Kill(complete);
                ++n;
            }
        }
    // During a step the killed tweens stay in place; their Step returns false, in this pass or the
    // next, and they are dropped there.
    if (!stepping_) {
        std::erase_if(tweens_, [](auto& t) { return !t || !t->isActive(); });
        std::erase_if(added_, [](auto& t) { return !t || !t->isActive(); });
    }
    return n;
}

void TweenManager::Clear() {
    tweens_.clear();
    added_.clear();
}

}  // namespace engine
