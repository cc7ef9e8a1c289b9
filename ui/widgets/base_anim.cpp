/*
 * Keeps one static list of enabled animations: OnEnable adds, OnDisable removes, and AdvanceAll
 * steps the playing ones that belong to the given scene.
 */
#include "ui/widgets/base_anim.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace ui {

std::vector<engine::Ref<BaseAnim>>& BaseAnim::Enabled() {
    static std::vector<engine::Ref<BaseAnim>> list;
    return list;
}

void BaseAnim::OnEnable() {
    Enabled().emplace_back(this);
    if (PlayOnAwake) SwitchOn();
}

void BaseAnim::OnDisable() {
    auto& list = Enabled();
    auto it = std::find(list.begin(), list.end(), engine::Ref<BaseAnim>(this));
    if (it != list.end()) list.erase(it);
}

void BaseAnim::AdvanceAll(engine::Scene& scene) {
    auto& list = Enabled();
    bool dead = false;
    // Indexing with a fresh size() stays valid if an effect enables another animation and the list
    // grows.
    for (size_t i = 0; i < list.size(); ++i) {
        BaseAnim* a = list[i].get();
        if (!a) {
            dead = true;
            continue;
        }
        if (a->IsPlaying && &a->gameObject().scene() == &scene) a->DoingEffect();
    }
    if (dead) std::erase_if(list, [](const engine::Ref<BaseAnim>& r) { return !r.alive(); });
}

float BaseAnim::FixedNow() {
    return engine::Time::fixedTime();
}

bool BaseAnim::CurveNow(float startTime, float delay, float& v) const {
    // Started at 10 with delay 0.5, a clock of 10.5 gives 0 and returns false; 10.52 samples the
    // curve at 0.02.
    float t = FixedNow() - startTime - delay;
    if (t <= 0) return false;
    v = Curve.Evaluate(t);
    return true;
}

}  // namespace ui
