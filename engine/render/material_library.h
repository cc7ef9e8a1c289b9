#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/status.h"
#include "engine/render/material.h"
#include "engine/scene/field_traits.h"

namespace engine {

// Shared material assets, text assets "materials/<name>" holding
//   {"shader": "Standard", "colors": {"_Color": "#RRGGBB"}, "floats": {"_Glow": 0.5}}
// loaded once and shared by every renderer that names them.
class MaterialLibrary {
  public:
    // The shared asset, or null with the content error logged.
    static std::shared_ptr<Material> Load(const std::string& name);
    // A material from its JSON description (an asset's text or an inline template value).
    static Result<std::shared_ptr<Material>> FromJson(const nlohmann::json& j, const std::string& name);
    static void ClearCache();
};

// A material field: an asset name ("materials/<name>") or an inline description.
template <>
struct FieldTraits<std::shared_ptr<Material>> {
    static Status Parse(const nlohmann::json& j, std::shared_ptr<Material>& out, FieldContext&);
};

}  // namespace engine
