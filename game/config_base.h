#pragma once
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/json.h"

namespace game {

// Data assets loaded from the resources by their type's name and kept once loaded. T provides
// `static constexpr const char* kTypeName` (the resource path) and
// `static std::unique_ptr<T> FromJson(const engine::Json&, const std::string& source)`.
// A missing or unreadable asset gives null, logged, and the next read tries again.
template <class T>
class ConfigBase {
  public:
    static T* Instance() {
        std::unique_ptr<T>& cached = Cached();
        if (cached) return cached.get();
        std::optional<std::string> text = engine::Resources::LoadText(T::kTypeName);
        if (!text) {
            engine::Log::Error("ConfigBase: no data asset '", T::kTypeName, "'");
            return nullptr;
        }
        auto parsed = engine::ParseJson(*text, T::kTypeName);
        if (!parsed) {
            engine::Log::Error("ConfigBase: ", parsed.message());
            return nullptr;
        }
        cached = T::FromJson(*parsed, T::kTypeName);
        return cached.get();
    }
    // Forgets the cached asset (tests; content reloads).
    static void Forget() { Cached().reset(); }

  private:
    static std::unique_ptr<T>& Cached() {
        static std::unique_ptr<T> cached;
        return cached;
    }
};

}  // namespace game
