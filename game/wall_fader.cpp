/*
 * Casts rays from this component's position to three heights on the player each frame and keeps
 * one record in `faded_` for each wall renderer they hit. The first half of LateUpdate marks which
 * records block the view now. The second half moves the alpha of each record toward its target and
 * drops the record once the wall is back at its own opacity. IsFading reads the same list, so its
 * answer changes only when LateUpdate runs.
 */
#include "game/wall_fader.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/game_layers.h"
#include "game/gameplay_names.h"
#include "game/player_controller.h"

namespace game {

namespace {
// Heights on the player's body that must stay in sight: feet, chest and head.
constexpr float kBodyHeights[] = {0.3f, 1.0f, 1.7f};
}  // namespace

bool WallFader::IsFading(const engine::MeshRenderer& r) const {
    return std::any_of(faded_.begin(), faded_.end(), [&](const Faded& f) { return f.renderer == &r; });
}

void WallFader::LateUpdate() {
    // Marks start cleared, so a wall that no ray hits this frame fades back; without a player,
    // that goes for every record.
    for (Faded& f : faded_) f.blocking = false;
    if (PlayerController* player = PlayerController::Get()) {
        const engine::vec3 eye = transform().position();
        const engine::vec3 feet = player->transform().position();
        for (float h : kBodyHeights) {
            const engine::vec3 to = feet + engine::vec3(0, h, 0) - eye;
            const float dist = glm::length(to);
            // A camera right at the body point gives no direction, and the division below would be
            // by almost zero.
            if (dist < 1e-4f) continue;
            const uint32_t mask = engine::LayerBit(layers::kWall);
            for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(eye, to / dist, dist, mask)) {
                if (!hit.gameObject) continue;
                for (engine::MeshRenderer* r :
                     hit.gameObject->GetComponentsInChildren<engine::MeshRenderer>(false)) {
                    auto it = std::find_if(faded_.begin(), faded_.end(),
                                           [&](const Faded& f) { return f.renderer == r; });
                    if (it == faded_.end()) {
                        // The own alpha is read only when the record is created. A wall hit again
                        // while it fades back keeps its first value instead of taking a half-faded
                        // one for its own.
                        const engine::Material* m = r->sharedMaterial();
                        faded_.push_back({engine::Ref<engine::MeshRenderer>(r),
                                          m ? m->GetColor(names::kColorProp).a : 1.0f, true});
                    } else {
                        it->blocking = true;
                    }
                }
            }
        }
    }
    const float step = FadeSpeed * engine::Time::deltaTime();
    std::erase_if(faded_, [&](Faded& f) {
        engine::MeshRenderer* r = f.renderer.get();
        engine::Material* m = r ? r->material() : nullptr;
        if (!m) return true;
        // A wall already fainter than FadedAlpha stays as it is: with an own alpha of 0.2 and
        // FadedAlpha 0.3 the target is 0.2.
        const float target = f.blocking ? std::min(FadedAlpha, f.ownAlpha) : f.ownAlpha;
        engine::Color c = m->GetColor(names::kColorProp);
        // At speed 5 and a frame of 0.02 s the step is 0.1, so 1.0 becomes 0.9. The min and max
        // stop at the target itself, which is why the exact comparison below can succeed.
        c.a = c.a < target ? std::min(target, c.a + step) : std::max(target, c.a - step);
        m->SetColor(names::kColorProp, c);
        return !f.blocking && c.a == f.ownAlpha;
    });
}

}  // namespace game
