/*
 * Connects animators to the engine: one function adds the stage that advances them, the other
 * tells the component registry how to fill an Animator from JSON.
 */
#include "engine/anim/animation.h"

#include "engine/anim/animator.h"
#include "engine/scene/engine.h"

namespace engine {

void InstallAnimation(Engine& engine) {
    Engine* e = &engine;
    engine.AddStage(Engine::Stage::Animate, [e](float dt) { Animator::AdvanceAll(e->scene(), dt); });
}

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator")
        .Custom("controller",
                [](Animator& a, const nlohmann::json& j, FieldContext&) -> Status {
                    // Null removes the controller, a string is loaded as a controller by name, and
                    // other JSON is parsed in place. On failure the animator keeps the controller
                    // it had.
                    if (j.is_null()) {
                        a.SetController(nullptr);
                        return Status::Ok();
                    }
                    auto r = j.is_string() ? AnimatorController::TryLoad(j.get<std::string>())
                                           : AnimatorController::Parse(j, "inline controller");
                    if (!r) return r.status();
                    a.SetController(*r);
                    return Status::Ok();
                })
        .Field("speed", &Animator::speed)
        .Field("rig", &Animator::rig);
}

}  // namespace engine
