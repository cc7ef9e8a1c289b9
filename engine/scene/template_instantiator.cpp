/*
 * Builds live objects from parsed templates and clones objects built that way. Place, Clone and
 * BuildSceneRoots share one sequence: defer life, Build the tree, Finish the postponed references,
 * end the deferral, and only then may objects wake. BuildNode recurses through the nodes and
 * ApplyComponents creates or overrides components through registered field setters. A Scope goes
 * with each template being expanded; it says which file errors name and from where reference paths
 * start. When a build fails, the half-built root is still handed back so that the caller can
 * destroy it.
 */
#include "engine/scene/template_instantiator.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/resources.h"

namespace engine {

TemplateInstantiator::TemplateInstantiator(Scene& scene, const ComponentRegistry& registry)
    : scene_(scene), registry_(registry) {}

// Field setters call this for references whose target may not exist yet. The two lists run in
// parallel: entry i of fixupPaths_ is the JSON path reported if fixup i fails.
void TemplateInstantiator::Defer(Fixup fixup) {
    fixups_.emplace_back(std::move(fixup), current_);
    fixupPaths_.push_back(currentPath_);
}

// The file comes from the scope, so an error inside a nested template names that template's file
// and not the outer one.
Status TemplateInstantiator::Err(const Scope& scope, const std::string& path, const std::string& msg) const {
    return Status::Error(scope.file->file() + ": " + path + ": " + msg);
}

// Paths start below the root, whose own name is not part of them. The Ref makes the resolver
// answer null once the root is gone.
static FieldContext::Resolver RootResolver(GameObject* root) {
    Ref<GameObject> r(root);
    return [r](const std::string& path) -> GameObject* {
        GameObject* g = r.get();
        if (!g) return nullptr;
        Transform* t = g->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
}

// The scope stays in scopes_ after this returns, because postponed fixups point at it until
// Finish. BuildNode also holds a reference to it while nested nodes push more scopes, so the
// container must keep its elements at fixed addresses.
Status TemplateInstantiator::Build(const TemplateNode& node, const Template& file, Transform* parent,
                                   GameObject*& out, Resolver outerResolver, Ref<GameObject> recordRoot,
                                   bool recordGiven) {
    scopes_.push_back({std::move(outerResolver), &file, nullptr, recordRoot, recordGiven});
    Scope& scope = scopes_.back();
    Status s = BuildNode(node, parent, scope, out);
    // The root is known only after the build, so the default resolver is set here. Nothing
    // resolves a path before Finish.
    if (!scope.resolve) scope.resolve = RootResolver(scope.root);
    return s;
}

// Remembers which node and file made the object, which is what Clone rebuilds from. BuildNode
// records an object before its children, so the first one seen is the scope's root. The root of a
// nested template is recorded twice and the outer node wins, so cloning it brings the overrides
// along; objects below it keep their inner records.
void TemplateInstantiator::Record(GameObject& go, const TemplateNode& node, Scope& scope) {
    if (!scope.root) scope.root = &go;
    go.sourceNode_ = &node;
    go.sourceTemplate_ = scope.file;
    go.scopeRoot_ = scope.recordGiven ? scope.recordRoot : Ref<GameObject>(scope.root);
}

// Updates the cached flags without callbacks. The list of changes is dropped because nothing has
// woken yet; BringToLife reads the flags later.
void TemplateInstantiator::RefreshActive(GameObject& go) {
    GameObject* parent = go.parentObject();
    std::vector<GameObject*> changed;
    scene_.RecomputeActive(go, parent ? parent->activeInHierarchy() : true, changed);
}

// Expands one node and its children. For a nested template the inner root is built first, and this
// node's name, overrides, placement, components and children are then laid over that same object.
Status TemplateInstantiator::BuildNode(const TemplateNode& node, Transform* parent, Scope& scope,
                                       GameObject*& out) {
    GameObject* go = nullptr;
    if (node.nested) {
        const TemplateNode& inner = node.nested->root();
        scopes_.push_back({nullptr, node.nested, nullptr, nullptr, false});
        Scope& innerScope = scopes_.back();
        Status s = BuildNode(inner, parent, innerScope, go);
        // References inside the nested template start from its own root, wherever it has been
        // placed.
        innerScope.resolve = RootResolver(innerScope.root);
        // Handed out before the status is checked, so that a failed build can still be cleaned up.
        out = go;
        if (!s) return s;
        Record(*go, node, scope);
        if (!node.name.empty()) go->SetName(node.name);
        // Overrides set fields of the nested root's components, in the outer template's terms.
        if (Status o = ApplyComponents(*go, node.overrides, scope, false); !o) return o;
    } else {
        // Callers have deferred life, so creating the object does not wake anything.
        go = scene_.CreateObject(node.name, parent);
        out = go;
        Record(*go, node, scope);
    }
    if (node.active) {
        go->activeSelf_ = *node.active;
        RefreshActive(*go);
    }
    if (node.layer) {
        int layer = Layers::NameToLayer(*node.layer);
        // Not a known name, so the text is tried as a number and must be one to its end, from 0 to
        // 31. "8" gives layer 8, while "8x" stops at the x and "32" is out of range; both are
        // errors.
        if (layer < 0) {
            char* end = nullptr;
            long n = std::strtol(node.layer->c_str(), &end, 10);
            if (end && *end == '\0' && !node.layer->empty() && n >= 0 && n < 32) layer = static_cast<int>(n);
        }
        if (layer < 0)
            return Err(scope, node.jsonPath + ".layer",
                       "unknown layer '" + ShownValue::Of(*node.layer) + "'");
        go->layer_ = layer;
    }
    Transform& t = go->transform();
    // The fields are written directly and followed by a single Moved() for all three. Values the
    // node leaves out keep what the object has, which for a nested template is the inner
    // placement.
    if (node.position) t.localPosition_ = *node.position;
    if (node.rotation) t.localRotation_ = *node.rotation;
    if (node.scale) t.localScale_ = *node.scale;
    t.Moved();
    // Components come before children, and t must not be used after this call: replacing the
    // transform frees the one it refers to.
    if (Status s = ApplyComponents(*go, node.components, scope, true); !s) return s;
    // A RectTransform entry may have replaced the transform: children go under the current one.
    for (const TemplateNode& child : node.children) {
        GameObject* c = nullptr;
        if (Status s = BuildNode(child, &go->transform(), scope, c); !s) return s;
    }
    return Status::Ok();
}

// With create set, each entry makes a new component; otherwise it changes one that is already
// there. Fields are then set one by one, and the first error ends the work with the object as it
// stands.
Status TemplateInstantiator::ApplyComponents(GameObject& go, const std::vector<ComponentSpec>& specs,
                                             Scope& scope, bool create) {
    for (const ComponentSpec& spec : specs) {
        const ComponentRegistry::TypeInfo* type = registry_.Find(spec.type);
        if (!type)
            return Err(scope, spec.jsonPath, "unknown component type '" + ShownValue::Of(spec.type) + "'");
        Component* c = nullptr;
        if (create) {
            if (!type->create) return Err(scope, spec.jsonPath, "'" + spec.type + "' cannot be created");
            auto made = type->create();
            if (dynamic_cast<Transform*>(made.get())) {
                // A special transform (a RectTransform) replaces the default one before anything refers to
                // it.
                Transform* old = go.transform_;
                auto* nt = static_cast<Transform*>(made.get());
                nt->gameObject_ = &go;
                // BuildNode has already written the placement to the default transform, so it is
                // carried over. What is needed from the old one must be read before
                // components_.front() is assigned, because that frees it.
                nt->localPosition_ = old->localPosition_;
                nt->localRotation_ = old->localRotation_;
                nt->localScale_ = old->localScale_;
                nt->parent_ = old->parent_;
                nt->children_ = old->children_;
                nt->Moved();
                // The list that holds the object, the parent's children or the scene's roots,
                // still has the old pointer. Swapping it in place keeps the order of the siblings.
                auto& siblings = old->parent_ ? old->parent_->children_ : scene_.roots_;
                for (auto& s : siblings)
                    if (s == old) s = nt;
                go.transform_ = nt;
                go.components_.front() = std::move(made);
                c = nt;
            } else {
                // A null kind means there is no limit. The kinds are compared as text, so two
                // component types can share one limit by returning equal strings.
                if (const char* kind = made->onePerObjectKind())
                    for (Component* existing : go.components())
                        if (const char* other = existing->onePerObjectKind();
                            other && std::string_view(other) == kind)
                            return Err(
                                scope, spec.jsonPath,
                                "'" + spec.type + "' would be a second " + kind + " on '" +
                                    ShownValue::Of(go.name()) +
                                    "', which carries one already; only one is drawn: give it a node of "
                                    "its own");
                // The hooks of the registered type decide which frame pass lists the component
                // joins when it wakes.
                c = go.AddComponent(std::move(made), type->hooks);
            }
        } else {
            // The first match takes the override. Two entries of one type would both change that
            // same component, and a second component of the type cannot be reached.
            for (Component* existing : go.components())
                if (type->isInstance && type->isInstance(existing)) {
                    c = existing;
                    break;
                }
            if (!c)
                return Err(scope, spec.jsonPath,
                           "the nested template has no '" + spec.type + "' to override");
        }
        for (const auto& [field, value] : spec.fields.items()) {
            const std::string shownField = ShownValue::Of(field);
            std::string fieldPath = spec.jsonPath + "." + shownField;
            // Handled here for all types, without a registered setter. It is set before waking, so
            // a component with false still gets Awake but no OnEnable.
            if (field == "enabled") {
                if (!value.is_boolean()) return Err(scope, fieldPath, "expected true or false");
                c->enabled_ = value.get<bool>();
                continue;
            }
            const ComponentRegistry::FieldSetter* setter = registry_.FindField(*type, field);
            if (!setter) return Err(scope, fieldPath, "unknown field '" + shownField + "' of " + spec.type);
            // Defer reads these two while the setter runs, to tie a postponed reference to its
            // scope and path.
            current_ = &scope;
            currentPath_ = fieldPath;
            Status s = (*setter)(*c, value, *this);
            current_ = nullptr;
            if (!s) return Err(scope, fieldPath, s.message());
        }
        // Walks up the base types, so a derived type inherits their required fields. An explicit
        // null counts as missing. Overrides are exempt since they list just the fields that
        // change.
        if (create)
            for (const ComponentRegistry::TypeInfo* t = type; t; t = t->base)
                for (const std::string& field : t->required)
                    if (!spec.fields.contains(field) || spec.fields[field].is_null())
                        return Err(scope, spec.jsonPath,
                                   "'" + spec.type + "' needs its field '" + field + "'");
    }
    return Status::Ok();
}

// Resolves the postponed references in the order they were deferred and stops at the first
// failure. It has to run after each Build, since the resolvers and the targets further down the
// tree do not exist earlier.
Status TemplateInstantiator::Finish() {
    for (size_t i = 0; i < fixups_.size(); ++i) {
        auto& [fixup, scope] = fixups_[i];
        Status s = fixup(scope->resolve);
        if (!s) return Err(*scope, fixupPaths_[i], s.message());
    }
    fixups_.clear();
    return Status::Ok();
}

GameObject* TemplateInstantiator::Place(const TemplateNode& node, const Template& file,
                                        const InstantiateOptions& o) {
    Engine& engine = Engine::Current();
    Scene& scene = engine.scene();
    TemplateInstantiator builder(scene, engine.registry());
    GameObject* root = nullptr;
    scene.BeginDeferLife();
    Status s = builder.Build(node, file, o.parent, root);
    if (s) s = builder.Finish();
    if (s && root) {
        Transform& t = root->transform();
        // The template's position is taken as a world position. With an unrotated, unscaled parent
        // at x = 10 and a template at x = 1, the object normally lands at 11; with the flag it
        // lands at 1. An explicit position takes precedence.
        if (o.parent && o.worldPositionStays && !o.position) t.SetPosition(t.localPosition());
        if (o.position) t.SetPosition(*o.position);
        if (o.rotation) t.SetRotation(*o.rotation);
        if (o.active) {
            root->activeSelf_ = *o.active;
            builder.RefreshActive(*root);
        }
    }
    scene.EndDeferLife();
    if (!s) {
        Log::Error(s.message());
        // Nothing has woken, so this removal runs no OnDisable or OnDestroy.
        if (root) scene.DestroyImmediate(root);
        return nullptr;
    }
    // An inactive root is left asleep; ActivationChanged wakes its components when it is switched
    // on.
    if (o.bringToLife && root->activeInHierarchy()) scene.BringToLife(*root);
    return root;
}

// Rebuilds the object from its recorded node and then copies name, placement and active switch
// from the live one. Component fields come from the template, so values changed at run time are
// not carried over.
GameObject* TemplateInstantiator::Clone(GameObject& original, Transform* parent, bool worldPositionStays) {
    const TemplateNode* node = original.sourceNode_;
    if (!node || !original.sourceTemplate_) {
        Log::Error("Instantiate: ", original.name(), " was not built from a template and cannot be cloned");
        return nullptr;
    }
    // Refs that point into the original's subtree map into the clone; others keep their target.
    Ref<GameObject> orig(&original);
    Ref<GameObject> scopeRoot = original.scopeRoot_;
    // The resolver is made before the clone exists, so it shares this holder, which is filled
    // after Build and before Finish.
    auto clone = std::make_shared<Ref<GameObject>>();
    Resolver outer = [orig, scopeRoot, clone](const std::string& path) -> GameObject* {
        GameObject* sr = scopeRoot.get();
        GameObject* o = orig.get();
        if (!sr || !o) return nullptr;
        Transform* target = sr->transform().Find(path);
        if (!target) return nullptr;
        if (!target->IsChildOf(o->transform())) return &target->gameObject();
        // The names from the target up to the original are collected and then walked in reverse
        // from the clone. For "Guard/Arm/Gun" with Guard being cloned the list is Gun, Arm, and
        // the walk goes to Arm and then Gun under the clone.
        std::vector<std::string> rel;
        for (Transform* t = target; t != &o->transform(); t = t->parent())
            rel.push_back(t->gameObject().name());
        GameObject* c = clone->get();
        Transform* mapped = c ? &c->transform() : nullptr;
        for (auto it = rel.rbegin(); mapped && it != rel.rend(); ++it) mapped = mapped->Find(*it);
        return mapped ? &mapped->gameObject() : nullptr;
    };
    Engine& engine = Engine::Current();
    Scene& scene = engine.scene();
    TemplateInstantiator builder(scene, engine.registry());
    GameObject* root = nullptr;
    scene.BeginDeferLife();
    // Passing on the scope root of the original keeps its paths valid in the clone's record, so a
    // clone can itself be cloned.
    Status s = builder.Build(*node, *original.sourceTemplate_, parent, root, outer, scopeRoot, true);
    if (root) *clone = Ref<GameObject>(root);
    if (s) s = builder.Finish();
    if (s && root) {
        Transform& t = root->transform();
        Transform& ot = original.transform();
        root->SetName(original.name());
        t.CopyPlacementFrom(ot, worldPositionStays);
        root->activeSelf_ = original.activeSelf();
        builder.RefreshActive(*root);
    }
    scene.EndDeferLife();
    if (!s) {
        Log::Error(s.message());
        if (root) scene.DestroyImmediate(root);
        return nullptr;
    }
    if (root->activeInHierarchy()) scene.BringToLife(*root);
    return root;
}

// Scene paths start with a root's name: "Main Camera/Rig". `built` lists the roots made so far.
static FieldContext::Resolver SceneResolver(std::shared_ptr<std::vector<Ref<GameObject>>> built) {
    // The list is shared and not copied, so roots added after the resolver was made are found too.
    return [built](const std::string& path) -> GameObject* {
        size_t slash = path.find('/');
        // Without a slash this takes the whole path. The first root with a matching name decides:
        // if it lacks the rest of the path, the answer is null.
        std::string head = path.substr(0, slash);
        for (auto& r : *built) {
            GameObject* g = r.get();
            if (!g || g->name() != head) continue;
            if (slash == std::string::npos) return g;
            Transform* f = g->transform().Find(path.substr(slash + 1));
            return f ? &f->gameObject() : nullptr;
        }
        return nullptr;
    };
}

Status TemplateInstantiator::BuildSceneRoots(Scene& scene, const Template& t,
                                             std::vector<Ref<GameObject>>& built) {
    // One builder serves all the roots and finishes once after the last, so the first root can
    // refer to the fifth.
    TemplateInstantiator builder(scene, Engine::Current().registry());
    auto made = std::make_shared<std::vector<Ref<GameObject>>>();
    Resolver sceneResolver = SceneResolver(made);
    scene.BeginDeferLife();
    Status s;
    for (const TemplateNode& node : t.roots()) {
        GameObject* root = nullptr;
        s = builder.Build(node, t, nullptr, root, sceneResolver);
        if (root) made->emplace_back(root);
        if (!s) break;
    }
    if (s) s = builder.Finish();
    scene.EndDeferLife();
    // Filled on failure too, including the root that broke off, because the caller is the one who
    // destroys them.
    built = *made;
    return s;
}

Status TemplateInstantiator::PlaceScene(const Template& t) {
    Scene& scene = Engine::Current().scene();
    std::vector<Ref<GameObject>> built;
    const Status s = BuildSceneRoots(scene, t, built);
    if (!s) {
        Log::Error(s.message());
        for (auto& r : built) scene.DestroyImmediate(r.get());
        return s;
    }
    // All roots exist before the first Awake. Refs are checked because waking one root may destroy
    // another.
    for (auto& r : built)
        if (GameObject* g = r.get(); g && g->activeInHierarchy()) scene.BringToLife(*g);
    return Status::Ok();
}

// Each root is built and finished under deferral and never brought to life here. The inspect
// callback runs only when everything succeeded; the removal at the end happens either way.
Status TemplateInstantiator::Check(const Template& t,
                                   const std::function<void(const std::vector<GameObject*>&)>& inspect) {
    Engine& engine = Engine::Current();
    Scene& scene = engine.scene();
    std::vector<Ref<GameObject>> built;
    Status s;
    // A scene's references are resolved as its loading resolves them: from a root's name.
    if (t.isScene()) {
        s = BuildSceneRoots(scene, t, built);
    } else {
        for (const TemplateNode& node : t.roots()) {
            // A plain template gets no scene resolver, so its paths start at its own root, as they
            // do in Place.
            TemplateInstantiator builder(scene, engine.registry());
            GameObject* root = nullptr;
            scene.BeginDeferLife();
            s = builder.Build(node, t, nullptr, root);
            if (s) s = builder.Finish();
            scene.EndDeferLife();
            if (root) built.emplace_back(root);
            if (!s) break;
        }
    }
    if (s && inspect) {
        std::vector<GameObject*> roots;
        for (auto& r : built)
            if (GameObject* g = r.get()) roots.push_back(g);
        inspect(roots);
    }
    for (auto& r : built) scene.DestroyImmediate(r.get());
    return s;
}

GameObject* Instantiate(const Template& t, const InstantiateOptions& options) {
    // Place uses the first root alone, so a scene would lose the others, and an empty one has none
    // to give.
    if (t.isScene()) {
        Log::Error(t.file(), ": a scene cannot be instantiated as an object");
        return nullptr;
    }
    return TemplateInstantiator::Place(t.root(), t, options);
}

GameObject* Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
    InstantiateOptions o;
    o.parent = parent;
    o.worldPositionStays = worldPositionStays;
    return Instantiate(t, o);
}

// Position and rotation are in world space even with a parent, and replace the template's own; the
// scale stays as the template has it.
GameObject* Instantiate(const Template& t, const vec3& position, const quat& rotation, Transform* parent) {
    InstantiateOptions o;
    o.parent = parent;
    o.position = position;
    o.rotation = rotation;
    return Instantiate(t, o);
}

GameObject* Instantiate(GameObject& original, Transform* parent, bool worldPositionStays) {
    return TemplateInstantiator::Clone(original, parent, worldPositionStays);
}

Status InstantiateScene(const Template& t) {
    return TemplateInstantiator::PlaceScene(t);
}

Status CheckTemplate(const Template& t,
                     const std::function<void(const std::vector<GameObject*>& roots)>& inspect) {
    return TemplateInstantiator::Check(t, inspect);
}

}  // namespace engine
