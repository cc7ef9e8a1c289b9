/*
 * Builds materials from JSON and shares the named ones through a static cache. Load tries the
 * cache, then reads the text asset, parses it and passes it to FromJson, which validates and fills
 * the material. FromJson reports problems as an error status; Load logs them and returns null. The
 * field parser sends strings to Load and other non-null values to FromJson.
 */
#include "engine/render/material_library.h"

#include <map>

#include "engine/core/json_parse.h"
#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
    return cache;
}

// Supplies the context argument the colour parser takes. Fixups deferred to it are dropped, so it
// only suits values that are complete once parsed.
class NoDeferContext : public FieldContext {
  public:
    void Defer(Fixup) override {}
};
}  // namespace

Result<std::shared_ptr<Material>> MaterialLibrary::FromJson(const nlohmann::json& j,
                                                            const std::string& name) {
    const std::string where = "material '" + ShownValue::Of(name) + "'";
    if (!j.is_object()) return Status::Error(where + ": expected an object");
    const Shader* shader = Shader::Standard();
    // A missing key means the standard shader, but an unknown name is an error here, whereas
    // Material::Create falls back to the standard shader.
    if (auto it = j.find("shader"); it != j.end()) {
        if (!it->is_string()) return Status::Error(where + ": shader: expected a name");
        shader = Shader::Find(it->get<std::string>());
        if (!shader)
            return Status::Error(where + ": unknown shader '" +
                                 ShownValue::Of(it->get_ref<const std::string&>()) + "'");
    }
    auto m = std::make_shared<Material>(shader);
    m->name = name;
    NoDeferContext ctx;
    if (auto it = j.find("colors"); it != j.end()) {
        if (!it->is_object()) return Status::Error(where + ": colors: expected an object");
        for (const auto& [key, value] : it->items()) {
            Color c;
            Status s = FieldTraits<vec4>::Parse(value, c, ctx);
            if (!s) return Status::Error(where + ": colors." + ShownValue::Of(key) + ": " + s.message());
            m->SetColor(key, c);
        }
    }
    if (auto it = j.find("floats"); it != j.end()) {
        if (!it->is_object()) return Status::Error(where + ": floats: expected an object");
        // Integers pass the number check too, so 1 is stored as 1.0.
        for (const auto& [key, value] : it->items()) {
            if (!value.is_number())
                return Status::Error(where + ": floats." + ShownValue::Of(key) + ": expected a number");
            m->SetFloat(key, value.get<float>());
        }
    }
    return m;
}

std::shared_ptr<Material> MaterialLibrary::Load(const std::string& name) {
    auto& cache = Cache();
    // Only successful loads are cached, so a name that failed is read, and its error logged, again
    // on the next call.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string path = "materials/" + name;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("material '", ShownValue::Of(path), "' not found");
        return nullptr;
    }
    nlohmann::json j;
    std::string parseError;
    if (!ParseJsonBounded(*text, j, parseError)) {
        Log::Error("material '", ShownValue::Of(path), "': ", parseError);
        return nullptr;
    }
    auto m = FromJson(j, name);
    if (!m) {
        Log::Error(m.message());
        return nullptr;
    }
    cache[name] = *m;
    return *m;
}

// Materials still held elsewhere live on through their shared pointers, but the next Load of the
// same name builds a separate object that they don't share.
void MaterialLibrary::ClearCache() {
    Cache().clear();
}

Status FieldTraits<std::shared_ptr<Material>>::Parse(const nlohmann::json& j, std::shared_ptr<Material>& out,
                                                     FieldContext&) {
    if (j.is_null()) {
        out.reset();
        return Status::Ok();
    }
    if (j.is_string()) {
        // A failed load has already reset the output to null when the error returns; a bad inline
        // description leaves it untouched.
        out = MaterialLibrary::Load(j.get<std::string>());
        if (!out)
            return Status::Error("material '" + ShownValue::Of(j.get_ref<const std::string&>()) +
                                 "' could not be loaded");
        return Status::Ok();
    }
    // Inline materials bypass the cache, so two equal descriptions give two independent objects.
    auto m = MaterialLibrary::FromJson(j, "inline");
    if (!m) return m.status();
    out = *m;
    return Status::Ok();
}

}  // namespace engine
