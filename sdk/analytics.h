#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/status.h"
#include "engine/java/java_object.h"
#include "engine/java/java_value.h"
#include "sdk/sdk_types.h"

namespace sdk {

// Conversions of event data into native objects, and inert analytics entry points.
class Analytics {
  public:
    // A new native hash map with every pair, as native texts.
    static engine::Result<engine::JavaObject> ToJavaHashMap(const Dictionary& dic);

    // Values by exact type: boxed int, int64, float, double; text as a native string; bool as an
    // integer 1 or 0. Any other type (or an empty value) gives nothing; other types write a line
    // naming the type.
    static std::optional<engine::JavaValue> ToJavaObject(const std::any& obj);
    // As above; a pair whose value converts to nothing is left out.
    static engine::Result<engine::JavaObject> ToJavaHashMap(const std::map<std::string, std::any>& dic);
    static engine::Result<engine::JavaObject> ToJavaList(const std::vector<std::string>& list);
    static engine::Result<engine::JavaObject> AndroidJavaJsonObject(const nlohmann::json& jSONObject);
    static std::optional<nlohmann::json> jsonObjectFromJava(const engine::JavaObject& androidJavaJsonObject);

    // Checks each value: object and array values write an error line. Stores nothing.
    static void RegisterPreProperties(const nlohmann::json& jsonObject);
    static std::optional<nlohmann::json> GetPreProperties() { return std::nullopt; }
    static void ClearPreProperties() {}
    static void UnregisterPreProperty(const std::string&) {}
    static void EventObject(const std::string&, const std::map<std::string, std::any>&) {}
    static void SetFirstLaunchEvent(const std::vector<std::string>&) {}
};

}  // namespace sdk
