#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Small checked steps the screens share over their template references: every missing node is
// logged with the screen that wanted it and then skipped.
namespace ui::nodes {

void SetActive(const engine::Ref<engine::Transform>& node, bool active, const char* screen);
void SetActive(const engine::Ref<engine::GameObject>& node, bool active, const char* screen);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value, const char* screen);
// The node's image shows the atlas sprite; a name the atlas lacks is logged and leaves the image.
bool SetSprite(engine::Image* image, const std::string& sprite, const char* screen);

// "Level " or its Chinese form, by device language, followed by the level number.
std::string LevelCaption(int level);
// The text of one language group with "{}" replaced by `value`.
std::string Format(const char* pattern, int value);

// The sprite of a skin's icon: the content variant's icon folder followed by the skin list's icon
// field, when the atlas holds such a picture; otherwise the plain avatar that cells tint.
std::string SkinIconSprite(const std::string& skin);
// The body colour of a skin from the skin list (white when the list gives none).
engine::Color SkinBodyColor(const std::string& skin);

// A skin's player model for a preview, built switched off under `parent` at local position zero with
// every renderer on `layer`. Its PlayerController, capsule collider and rigid body are queued for
// destruction before it ever comes to life, so that it never takes PlayerController.Instance or
// joins the physics world; the caller switches it on from the next frame (ShowPreview).
engine::GameObject* BuildSkinPreview(const std::string& skin, engine::Transform* parent, int layer,
                                     const char* screen);
// Switches on a preview built by BuildSkinPreview once its stripped components are gone.
void ShowPreview(const engine::Ref<engine::GameObject>& preview);

}  // namespace ui::nodes

namespace sdk {
class NBGSDKManager;
}

namespace ui::nodes {
// The SDK manager, or null with an error naming the screen.
sdk::NBGSDKManager* Sdk(const char* screen);
}  // namespace ui::nodes
