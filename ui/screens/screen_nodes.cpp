/*
 * Gives the screens shared steps for filling template nodes, choosing skin pictures and building
 * skin previews. The setters take possibly empty references and report a missing node under the
 * calling screen's name instead of failing. A preview takes two stages: BuildSkinPreview makes a
 * switched-off model and queues its gameplay components for destruction, then ShowPreview is
 * called on later frames until they are gone and the model can be switched on.
 */
#include "ui/screens/screen_nodes.h"

#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/device_language.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "game/resource_paths.h"
#include "game/skin_manager.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/screens/screen_texts.h"

namespace ui::nodes {

using engine::Log;

namespace {
// The fallback has to differ from the skin's own picture, since callers get just a sprite name
// back.
constexpr const char* kPlainIcon = "avatar";
}

void SetActive(const engine::Ref<engine::Transform>& node, bool active, const char* screen) {
    if (engine::Transform* t = node.get())
        t->gameObject().SetActive(active);
    else
        Log::Error(screen, ": a node to ", active ? "show" : "hide", " is missing");
}

void SetActive(const engine::Ref<engine::GameObject>& node, bool active, const char* screen) {
    if (engine::GameObject* g = node.get())
        g->SetActive(active);
    else
        Log::Error(screen, ": an object to ", active ? "show" : "hide", " is missing");
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value, const char* screen) {
    if (engine::Text* t = text.get())
        t->SetText(value);
    else
        Log::Error(screen, ": no text to show '", value, "'");
}

// False means the image was not given the sprite: no image, a name the atlas lacks, or a refusal
// by the image itself.
bool SetSprite(engine::Image* image, const std::string& sprite, const char* screen) {
    if (!image) {
        Log::Error(screen, ": no image to show the sprite '", sprite, "'");
        return false;
    }
    // The atlas is built before the lookup, so that a screen shown early does not depend on
    // someone else having built it.
    engine::SpriteAtlas::Instance().Build();
    if (!engine::SpriteAtlas::Instance().Find(sprite)) {
        Log::Error(screen, ": no sprite named '", sprite, "'");
        return false;
    }
    return image->SetSprite(sprite);
}

// Level 7 gives "Level 7", or "关卡 7" on a Chinese device; the prefixes carry their own trailing
// space.
std::string LevelCaption(int level) {
    return std::string(game::DeviceLanguage::IsChinese() ? texts::kLevelPrefixChinese
                                                         : texts::kLevelPrefixOther) +
           std::to_string(level);
}

// Replaces the first "{}" only: "Reviving in {}s" with 3 gives "Reviving in 3s". A pattern without
// the mark comes back unchanged.
std::string Format(const char* pattern, int value) {
    std::string s = pattern;
    if (auto at = s.find("{}"); at != std::string::npos) s.replace(at, 2, std::to_string(value));
    return s;
}

std::string SkinIconSprite(const std::string& skin) {
    const engine::Json* config = game::SkinManager::Instance().GetSkinConfig(skin);
    if (config && config->is_object()) {
        auto it = config->find(texts::kIconField);
        // The field's type is checked before it is read, so a malformed entry falls through to the
        // plain icon.
        if (it != config->end() && it->is_string()) {
            // An icon field of "x" gives "skinicons/a/x" when IPOn() is 1 and "skinicons/b/x" for
            // any other value.
            std::string path =
                (game::PlayerData::Instance().IPOn() == 1 ? texts::kIconFolderIP : texts::kIconFolderOther) +
                it->get<std::string>();
            engine::SpriteAtlas::Instance().Build();
            if (engine::SpriteAtlas::Instance().Find(path)) return path;
        }
    }
    return kPlainIcon;
}

engine::Color SkinBodyColor(const std::string& skin) {
    return game::SkinManager::Instance().GetSkinBodyColor(skin).value_or(engine::Color(1));
}

// Returns null when the anchor, the template or the new instance is missing. The model is the same
// template used for play, which is why its gameplay parts have to be stripped.
engine::GameObject* BuildSkinPreview(const std::string& skin, engine::Transform* parent, int layer,
                                     const char* screen) {
    if (!parent) {
        Log::Error(screen, ": no anchor for the preview of '", skin, "'");
        return nullptr;
    }
    const std::string path = std::string(game::paths::kPlayerPrefix) +
                             (game::PlayerData::Instance().IPOn() == 1 ? game::paths::kSkinFolderIP
                                                                       : game::paths::kSkinFolderOther) +
                             game::paths::kPlayerInfix + skin;
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) {
        Log::Error(screen, ": no player template '", path, "' for the preview");
        return nullptr;
    }
    engine::InstantiateOptions o;
    o.parent = parent;
    // Must be off from the start: an active instance could run its PlayerController before the
    // lines below queue it for destruction.
    o.active = false;
    engine::GameObject* model = engine::Instantiate(*t, o);
    if (!model) return nullptr;
    if (auto* c = model->GetComponent<game::PlayerController>()) engine::Destroy(c);
    if (auto* c = model->GetComponent<engine::CapsuleCollider>()) engine::Destroy(c);
    if (auto* c = model->GetComponent<engine::Rigidbody>()) engine::Destroy(c);
    // `true` includes inactive objects; the model is still switched off here, so its renderers
    // would otherwise be passed over and stay on their old layer.
    for (engine::MeshRenderer* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->gameObject().SetLayer(layer);
    model->transform().SetLocalPosition(engine::vec3(0));
    return model;
}

void ShowPreview(const engine::Ref<engine::GameObject>& preview) {
    engine::GameObject* g = preview.get();
    // Makes repeated calls harmless, so a screen can call this every frame until the preview
    // shows.
    if (!g || g->activeSelf()) return;
    // The stripped components leave at the end of the frame that queued them.
    if (g->GetComponent<game::PlayerController>() || g->GetComponent<engine::CapsuleCollider>() ||
        g->GetComponent<engine::Rigidbody>())
        return;
    g->SetActive(true);
}

}  // namespace ui::nodes

namespace ui::nodes {

// Callers must test the result, since the error is logged here but null is still returned.
sdk::NBGSDKManager* Sdk(const char* screen) {
    sdk::NBGSDKManager* m = sdk::NBGSDKManager::Instance();
    if (!m) Log::Error(screen, ": the SDK manager is unavailable");
    return m;
}

}  // namespace ui::nodes
