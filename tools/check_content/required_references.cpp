/*
 * Finds references that built content lacks although the game needs them in play, and returns each
 * as a line of text starting with the template's file. One entry point inspects objects the caller
 * has already built from a template; the other loads and builds the screens' root template itself.
 * An empty list means nothing to report.
 */
#include "tools/check_content/required_references.h"

#include "engine/core/shown_value.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/camera_follow.h"
#include "game/game_manager.h"
#include "game/level_controller.h"
#include "game/lock_obj.h"
#include "game/patroll_enemy.h"
#include "game/resource_paths.h"
#include "game/win_obj.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/ui_manager.h"

namespace check_content {
namespace {

// True as soon as one root yields a T; with no roots it is false, so Faults then reports nothing.
template <class T>
bool AnyHolds(const std::vector<engine::GameObject*>& roots) {
    for (engine::GameObject* r : roots)
        if (!r->GetComponentsInChildren<T>(true).empty()) return true;
    return false;
}

// "Level/Guards/Patroller1": where an object sits in its template.
std::string PathOf(const engine::GameObject& go) {
    // Built from the object upwards, putting each parent's name in front until there is no parent.
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

// Must run while the built objects exist: the barrier is looked up by name with FindGameObject,
// not through the roots passed in.
std::vector<std::string> RequiredReferences::Faults(const engine::Template& t,
                                                    const std::vector<engine::GameObject*>& roots) {
    std::vector<std::string> faults;
    const std::string& file = t.file();
    // The camera checks apply only where a GameManager is present; other templates need no camera
    // of their own.
    if (AnyHolds<game::GameManager>(roots)) {
        if (!game::LevelController::FollowRigCamera())
            faults.push_back(file + ": no follow-camera rig '" + game::paths::kFollowRig + "/" +
                             game::paths::kFollowRigCamera + "' with a virtual camera");
        if (!AnyHolds<game::CameraFollow>(roots)) faults.push_back(file + ": no camera with a CameraFollow");
    }
    for (engine::GameObject* r : roots) {
        // Only a LevelController on the root object itself makes it a level. Without one, the
        // guards, win objects and locks below that root are not checked.
        const game::LevelController* level = r->GetComponent<game::LevelController>();
        if (!level) continue;
        // Gives lines such as "file: Level/Guards/Patroller1: PatrollEnemy: ...", naming the
        // object that holds the component.
        auto fault = [&](const engine::Component& c, const std::string& what) {
            faults.push_back(file + ": " + PathOf(c.gameObject()) + ": " + what);
        };
        if (!level->SkinPoint) fault(*level, "LevelController: SkinPoint is not set; no player is spawned");
        using Type = game::LevelController::LevelType;
        // The objective met opens the gate the game finds by name among the switched-on objects.
        if ((level->type == Type::Kill || level->type == Type::Hostage) &&
            !engine::FindGameObject(ui::GameUI::kObjectiveBarrier))
            fault(*level, std::string("LevelController: no switched-on '") + ui::GameUI::kObjectiveBarrier +
                              "' for the objective to open");
        // The components judge their own setup here and for the locks below: an empty string means
        // no fault, and other text is passed on after the type name.
        for (game::PatrollEnemy* p : r->GetComponentsInChildren<game::PatrollEnemy>(true))
            if (const std::string route = p->RouteFault(); !route.empty())
                fault(*p, "PatrollEnemy: " + route);
        for (game::WinObj* w : r->GetComponentsInChildren<game::WinObj>(true))
            if (!w->Center) fault(*w, "WinObj: Center is not set; the player is not pulled in");
        for (game::LockObj* lock : r->GetComponentsInChildren<game::LockObj>(true))
            if (const std::string why = lock->ContentFault(); !why.empty()) fault(*lock, "LockObj: " + why);
    }
    return faults;
}

std::vector<std::string> RequiredReferences::ScreenRootFaults() {
    const std::string path = std::string(ui::UIManager::kScreenPrefix) + ui::UIManager::kRootName;
    engine::Result<const engine::Template*> t = engine::Resources::TryLoad(path);
    // A failed load is returned as the only fault, since there is nothing to build.
    if (!t) return {"the screens' root template: " + t.message()};
    std::vector<std::string> faults;
    // A root that cannot be built is reported with the file's own check.
    static_cast<void>(engine::CheckTemplate(**t, [&](const std::vector<engine::GameObject*>& roots) {
        // The canvas must sit on the first root itself; one on a child or on a later root does not
        // count.
        if (roots.empty() || !roots.front()->GetComponent<engine::Canvas>())
            faults.push_back((*t)->file() + ": the screens' root template has no canvas");
    }));
    return faults;
}

}  // namespace check_content
