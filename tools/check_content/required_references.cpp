#include "tools/check_content/required_references.h"

#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/camera_follow.h"
#include "game/game_manager.h"
#include "game/level_controller.h"
#include "game/patroll_enemy.h"
#include "game/resource_paths.h"
#include "ui/screens/ui_manager.h"

namespace check_content {
namespace {

template <class T>
bool AnyHolds(const std::vector<engine::GameObject*>& roots) {
    for (engine::GameObject* r : roots)
        if (!r->GetComponentsInChildren<T>(true).empty()) return true;
    return false;
}

// "Level/Guards/Patroller1": where an object sits in its template.
std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

std::vector<std::string> RequiredReferences::Faults(const engine::Template& t,
                                                    const std::vector<engine::GameObject*>& roots) {
    std::vector<std::string> faults;
    const std::string& file = t.file();
    if (AnyHolds<game::GameManager>(roots)) {
        if (!game::LevelController::FollowRigCamera())
            faults.push_back(file + ": no follow-camera rig '" + game::paths::kFollowRig + "/" +
                             game::paths::kFollowRigCamera + "' with a virtual camera");
        if (!AnyHolds<game::CameraFollow>(roots)) faults.push_back(file + ": no camera with a CameraFollow");
    }
    for (engine::GameObject* r : roots) {
        if (!r->GetComponent<game::LevelController>()) continue;
        for (game::PatrollEnemy* p : r->GetComponentsInChildren<game::PatrollEnemy>(true))
            if (const std::string fault = p->RouteFault(); !fault.empty())
                faults.push_back(file + ": " + PathOf(p->gameObject()) + ": PatrollEnemy: " + fault);
    }
    return faults;
}

std::vector<std::string> RequiredReferences::ScreenRootFaults() {
    const std::string path = std::string(ui::UIManager::kScreenPrefix) + ui::UIManager::kRootName;
    engine::Result<const engine::Template*> t = engine::Resources::TryLoad(path);
    if (!t) return {"the screens' root template: " + t.message()};
    std::vector<std::string> faults;
    // A root that cannot be built is reported with the file's own check.
    static_cast<void>(engine::CheckTemplate(**t, [&](const std::vector<engine::GameObject*>& roots) {
        if (roots.empty() || !roots.front()->GetComponent<engine::Canvas>())
            faults.push_back((*t)->file() + ": the screens' root template has no canvas");
    }));
    return faults;
}

}  // namespace check_content
