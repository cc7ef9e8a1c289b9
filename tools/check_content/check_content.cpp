// Loads every template and text asset under the content roots and reports each content error.
// Exit status: 0 when all load, 1 otherwise.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/world.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/json_parse.h"
#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/method_registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/storage.h"
#include "game/agent_manager.h"
#include "game/language_config.h"
#include "game/skin_manager.h"
#include "tools/check_content/required_references.h"

namespace fs = std::filesystem;

namespace {

// Runs one of the game's own config readers and reports every error it logs: the checker fails on
// exactly what the game would report broken when it reads that asset.
bool ReaderAccepts(const char* asset, const std::function<void()>& read) {
    std::vector<std::string> errors;
    engine::Log::Sink previous =
        engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Error) errors.emplace_back(text);
        });
    read();
    engine::Log::SetSink(std::move(previous));
    for (const std::string& e : errors) std::fprintf(stderr, "%s: %s\n", asset, e.c_str());
    return errors.empty();
}

// Every animation event an object's animator calls must reach a by-name method of a component on
// that same object: the animator calls only there, and an event without a receiver does nothing in
// play. Objects placed from another template are checked with that template.
bool EventsReachTheirReceivers(const engine::Template& t, const engine::TemplateNode& node) {
    bool ok = true;
    for (const engine::TemplateNode& child : node.children) ok = EventsReachTheirReceivers(t, child) && ok;
    if (node.nested) return ok;
    const engine::ComponentRegistry& registry = engine::Engine::Current().registry();
    for (const engine::ComponentSpec& spec : node.components) {
        if (spec.type != "Animator" || !spec.fields.contains("controller")) continue;
        const nlohmann::json& field = spec.fields["controller"];
        if (field.is_null()) continue;
        auto controller = field.is_string() ? engine::AnimatorController::TryLoad(field.get<std::string>())
                                            : engine::AnimatorController::Parse(field, "inline controller");
        if (!controller) continue;  // the template's own check reports it
        std::vector<std::unique_ptr<engine::Component>> receivers;
        for (const engine::ComponentSpec& other : node.components)
            if (const auto* type = registry.Find(other.type); type && type->create)
                receivers.push_back(type->create());
        for (const engine::AnimatorState& state : (*controller)->states())
            for (const engine::AnimationEvent& e : state.clip.events) {
                bool reached = false;
                for (auto& c : receivers) reached = reached || engine::MethodRegistry::Has(*c, e.function);
                if (reached) continue;
                std::fprintf(stderr, "%s: %s: animation event '%s' of state '%s' has no receiver\n",
                             t.file().c_str(), spec.jsonPath.c_str(),
                             engine::ShownValue::Of(e.function).c_str(),
                             engine::ShownValue::Of(state.name).c_str());
                ok = false;
            }
    }
    return ok;
}

// A level's nav mesh is built when the level comes to life; one that builds nothing leaves every
// guard standing still. The template is built without life, its surface built as the level's would be.
bool NavMeshBuilds(const engine::Template& t) {
    if (t.isScene()) return true;
    bool hasSurface = false;
    for (const engine::ComponentSpec& spec : t.root().components)
        hasSurface = hasSurface || spec.type == "NavMeshSurface";
    if (!hasSurface) return true;
    engine::InstantiateOptions options;
    options.bringToLife = false;
    engine::GameObject* root = engine::Instantiate(t, options);
    if (!root) return false;
    bool ok = true;
    if (auto* surface = root->GetComponent<engine::NavMeshSurface>()) {
        engine::Status s = surface->Build();
        if (!s) {
            std::fprintf(stderr, "%s: its nav mesh: %s\n", t.file().c_str(), s.message().c_str());
            ok = false;
        }
    }
    engine::Engine::Current().scene().DestroyImmediate(root);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    app::WorldOptions options = app::WorldOptions::ContentReader();
    if (argc > 1) options.contentRoots = {fs::path(argv[1])};
    auto world = app::BuildWorld(options);
    if (!world) {
        std::fprintf(stderr, "check-content: %s\n", world.message().c_str());
        return 1;
    }
    int checked = 0, failed = 0;
    for (const fs::path& root : engine::Resources::Roots()) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string rel = fs::relative(entry.path(), root).replace_extension("").generic_string();
            ++checked;
            auto text = engine::Resources::LoadText(rel + ".json");
            if (!text) {
                ++failed;
                continue;
            }
            nlohmann::json j;
            std::string parseError;
            if (!engine::ParseJsonBounded(*text, j, parseError)) {
                std::fprintf(stderr, "%s: %s\n", entry.path().c_str(), parseError.c_str());
                ++failed;
                continue;
            }
            // Text assets are plain JSON; templates are objects with components/children, or scenes.
            bool isTemplate = j.is_object() && (j.contains("roots") || j.contains("components") ||
                                                j.contains("children") || j.contains("template"));
            if (!isTemplate) continue;
            auto t = engine::Resources::TryLoad(rel);
            std::vector<std::string> missing;
            engine::Status s =
                t ? engine::CheckTemplate(**t,
                                          [&](const std::vector<engine::GameObject*>& built) {
                                              missing = check_content::RequiredReferences::Faults(**t, built);
                                          })
                  : t.status();
            if (!s) {
                std::fprintf(stderr, "%s\n", s.message().c_str());
                ++failed;
                continue;
            }
            for (const std::string& m : missing) std::fprintf(stderr, "%s\n", m.c_str());
            bool reached = true;
            for (const engine::TemplateNode& root : (*t)->roots())
                reached = EventsReachTheirReceivers(**t, root) && reached;
            if (!reached || !NavMeshBuilds(**t) || !missing.empty()) ++failed;
        }
    }
    if (const std::vector<std::string> faults = check_content::RequiredReferences::ScreenRootFaults();
        !faults.empty()) {
        for (const std::string& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
        ++failed;
    }
    // The readers keep their state in a store that lives only in memory, so no player's save is
    // touched; opening it that way logs a notice the check has no use for.
    engine::Log::Sink previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    static_cast<void>(engine::Storage::Settings());
    engine::Log::SetSink(std::move(previous));
    // The config assets the game parses with readers of its own rather than as templates.
    const std::pair<const char*, std::function<void()>> readers[] = {
        {"config/AgentConfig.json", [] { game::AgentManager::Instance().Load(); }},
        {"config/SkinList.json", [] { game::SkinManager::Instance().Load(); }},
        {"LanguageConfig.json",
         [] {
             game::LanguageConfig::Forget();
             if (game::LanguageConfig* cfg = game::LanguageConfig::Instance()) {
                 static_cast<void>(cfg->TMPFont());
                 for (const auto& item : cfg->Items) static_cast<void>(cfg->GetLang(item.Key));
             }
         }},
    };
    for (const auto& [asset, read] : readers)
        if (!ReaderAccepts(asset, read)) ++failed;
    std::printf("check-content: %d files, %d with errors\n", checked, failed);
    return failed == 0 ? 0 : 1;
}
