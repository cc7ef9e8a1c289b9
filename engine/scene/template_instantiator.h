#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/field_traits.h"
#include "engine/scene/template.h"

namespace engine {

class Scene;
class ComponentRegistry;

// Builds the objects of a template node tree: components from the registry, field values, nested
// templates with overrides, then refs once every object exists. Nothing comes to life while building.
class TemplateInstantiator : public FieldContext {
  public:
    TemplateInstantiator(Scene& scene, const ComponentRegistry& registry);

    // Builds, places and (optionally) brings to life one node tree; null after a logged content error.
    static GameObject* Place(const TemplateNode& node, const Template& file,
                             const InstantiateOptions& options);
    static GameObject* Clone(GameObject& original, Transform* parent, bool worldPositionStays);
    static Status PlaceScene(const Template& t);
    static Status Check(const Template& t,
                        const std::function<void(const std::vector<GameObject*>&)>& inspect);

    void Defer(Fixup fixup) override;

  private:
    // Builds a scene's roots with their references resolved from root names, with life deferred;
    // `built` holds every root made, also when the build fails.
    static Status BuildSceneRoots(Scene& scene, const Template& t, std::vector<Ref<GameObject>>& built);
    struct Scope {
        Resolver resolve;
        const Template* file = nullptr;
        GameObject* root = nullptr;
        Ref<GameObject> recordRoot;  // what built objects remember as their scope root
        bool recordGiven = false;
    };
    Status Build(const TemplateNode& node, const Template& file, Transform* parent, GameObject*& out,
                 Resolver outerResolver = nullptr, Ref<GameObject> recordRoot = nullptr,
                 bool recordGiven = false);
    Status Finish();
    Status BuildNode(const TemplateNode& node, Transform* parent, Scope& scope, GameObject*& out);
    void Record(GameObject& go, const TemplateNode& node, Scope& scope);
    Status ApplyComponents(GameObject& go, const std::vector<ComponentSpec>& specs, Scope& scope,
                           bool create);
    Status Err(const Scope& scope, const std::string& path, const std::string& msg) const;
    void RefreshActive(GameObject& go);
    Scene& scene_;
    const ComponentRegistry& registry_;
    std::deque<Scope> scopes_;
    Scope* current_ = nullptr;
    std::vector<std::pair<Fixup, Scope*>> fixups_;
    std::vector<std::string> fixupPaths_;
    std::string currentPath_;
};

}  // namespace engine
