#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/status.h"

namespace engine {

class GameObject;
class Transform;

// One component entry of a template object: its type and raw field values.
struct ComponentSpec {
    std::string type;
    nlohmann::json fields;  // object: field name -> value ("type" removed)
    std::string jsonPath;
};

// One object of a template, or a nested template placed here with overrides.
struct TemplateNode {
    std::string name;
    std::optional<bool> active;
    std::optional<std::string> layer;  // by name or number text
    std::optional<vec3> position;
    std::optional<quat> rotation;
    std::optional<vec3> scale;
    std::vector<ComponentSpec> components;
    std::vector<TemplateNode> children;
    // Nested template: its resource path, the loaded template, and field overrides for components of
    // its root, matched by type (refs in overrides resolve in the outer template).
    std::string nestedPath;
    const class Template* nested = nullptr;
    std::vector<ComponentSpec> overrides;
    std::string jsonPath;
};

// A parsed template file: a tree of objects, or a scene (several roots).
class Template {
  public:
    const std::string& path() const { return path_; }  // resource path, "Guards/PatrollEnemy"
    const std::string& file() const { return file_; }  // file on disk
    bool isScene() const { return isScene_; }
    const std::vector<TemplateNode>& roots() const { return roots_; }
    const TemplateNode& root() const { return roots_.front(); }

    // Parses a template; nested templates are loaded through `load` (cycles are errors).
    static Result<std::unique_ptr<Template>> Parse(const std::string& path, const std::string& file,
                                                   const std::string& text);

  private:
    std::string path_;
    std::string file_;
    bool isScene_ = false;
    std::vector<TemplateNode> roots_;
};

struct InstantiateOptions {
    Transform* parent = nullptr;
    bool worldPositionStays = false;  // with a parent: place at the template pose in world space
    std::optional<vec3> position;     // world position of the root
    std::optional<quat> rotation;     // world rotation of the root
    bool bringToLife = true;          // false: build only (the content checker)
    std::optional<bool> active;       // overrides the root's active flag
};

// Builds a template into the current scene. Objects come to life (Awake) only after the whole tree
// exists, before the call returns. On a content error nothing is left in the scene, the error is
// logged with the file and JSON path, and null is returned.
GameObject* Instantiate(const Template& t, const InstantiateOptions& options = {});
GameObject* Instantiate(const Template& t, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const Template& t, const vec3& position, const quat& rotation,
                        Transform* parent = nullptr);
// A clone of a live object built from a template: its subtree is rebuilt from the same template node,
// refs inside it point into the clone and refs outside it keep pointing at the originals.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
// Instantiates every root of a scene template.
Status InstantiateScene(const Template& t);
// Builds and then destroys the template with no lifecycle calls; reports the first content error.
// Once every root is built without an error, `inspect` sees them (with references resolved and
// nested templates' overrides applied) before they go.
Status CheckTemplate(const Template& t,
                     const std::function<void(const std::vector<GameObject*>& roots)>& inspect = nullptr);

}  // namespace engine
