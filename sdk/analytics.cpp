/*
 * Turns C++ event data into Java maps, lists and JSON objects, and reads a Java JSON object back.
 * Both map builders fill through Put, and the one taking std::any values first sends each through
 * ToJavaObject, which boxes numbers with Boxed. A failed creation, put or add ends the builder
 * with that error, so the caller gets a complete container or a status, not a half-filled map.
 */
#include "sdk/analytics.h"

#include <cstdint>

#include "engine/core/json_parse.h"
#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/java/java_class.h"
#include "sdk/native_sdk_names.h"

namespace sdk {
namespace {

// Goes through the class's static valueOf, since Java collections hold objects and not primitives.
// A failed lookup or call, or a result that is no object, is logged and gives nothing.
std::optional<engine::JavaValue> Boxed(const char* cls, engine::JavaValue v) {
    engine::Result<engine::JavaClass> c = engine::JavaClass::Find(cls);
    if (!c) {
        engine::Log::Error(c.message());
        return std::nullopt;
    }
    engine::Result<engine::JavaValue> r = c->InvokeStatic("valueOf", {std::move(v)});
    if (!r || r->kind() != engine::JavaValue::Kind::Object) {
        engine::Log::Error(r ? std::string("no boxed value from ") + cls : r.message());
        return std::nullopt;
    }
    return r->AsObject();
}

// Only success matters here: what Java's put returns, the key's former value or null, is dropped.
engine::Status Put(const engine::JavaObject& map, engine::JavaValue key, engine::JavaValue value) {
    engine::Result<engine::JavaValue> r = map.Invoke("put", {std::move(key), std::move(value)});
    return r ? engine::Status::Ok() : r.status();
}

}  // namespace

engine::Result<engine::JavaObject> Analytics::ToJavaHashMap(const Dictionary& dic) {
    engine::Result<engine::JavaObject> map = engine::JavaObject::New("java.util.HashMap");
    if (!map) return map;
    for (const auto& [k, v] : dic)
        if (engine::Status st = Put(*map, k, v); !st) return st;
    return map;
}

// The pointer form of any_cast matches the stored type exactly and never converts, so a short or a
// const char* falls through every branch to the log line.
std::optional<engine::JavaValue> Analytics::ToJavaObject(const std::any& obj) {
    if (!obj.has_value()) return std::nullopt;
    if (const auto* v = std::any_cast<int32_t>(&obj)) return Boxed("java.lang.Integer", *v);
    if (const auto* v = std::any_cast<int64_t>(&obj)) return Boxed("java.lang.Long", *v);
    if (const auto* v = std::any_cast<float>(&obj)) return Boxed("java.lang.Float", *v);
    if (const auto* v = std::any_cast<double>(&obj)) return Boxed("java.lang.Double", *v);
    if (const auto* v = std::any_cast<bool>(&obj)) return Boxed("java.lang.Integer", int32_t{*v ? 1 : 0});
    if (const auto* v = std::any_cast<std::string>(&obj)) return engine::JavaValue(*v);
    engine::Log::Info("Analytics: no native value for type ", obj.type().name());
    return std::nullopt;
}

engine::Result<engine::JavaObject> Analytics::ToJavaHashMap(const std::map<std::string, std::any>& dic) {
    engine::Result<engine::JavaObject> map = engine::JavaObject::New("java.util.HashMap");
    if (!map) return map;
    for (const auto& [k, v] : dic) {
        std::optional<engine::JavaValue> o = ToJavaObject(v);
        // The key itself is left out, not stored with a null. A value that fails to box also lands
        // here and costs one pair, while a failed put ends the whole map.
        if (!o) continue;
        if (engine::Status st = Put(*map, k, *o); !st) return st;
    }
    return map;
}

engine::Result<engine::JavaObject> Analytics::ToJavaList(const std::vector<std::string>& list) {
    engine::Result<engine::JavaObject> out = engine::JavaObject::New("java.util.ArrayList");
    if (!out) return out;
    for (const auto& s : list)
        if (auto r = out->Invoke("add", {s}); !r) return r.status();
    return out;
}

// The JSON crosses as text: dump() writes it and the Java constructor receives the string. Strings
// inside must be valid UTF-8, as dump() throws on others.
engine::Result<engine::JavaObject> Analytics::AndroidJavaJsonObject(const nlohmann::json& jSONObject) {
    return engine::JavaObject::New(native_names::kJsonClass, {jSONObject.dump()});
}

// Reads the object back through its toString text. No text gives nothing without a line from here;
// text that fails to parse, or parses to something other than an object, is logged first.
std::optional<nlohmann::json> Analytics::jsonObjectFromJava(const engine::JavaObject& androidJavaJsonObject) {
    std::optional<std::string> text = androidJavaJsonObject.CallText("toString");
    if (!text) return std::nullopt;
    nlohmann::json j;
    std::string parseError;
    if (!engine::ParseJsonBounded(*text, j, parseError) || !j.is_object()) {
        engine::Log::Error("Analytics: the native JSON object's text does not parse: ",
                           engine::ShownValue::Of(*text, 200));
        return std::nullopt;
    }
    return j;
}

void Analytics::RegisterPreProperties(const nlohmann::json& jsonObject) {
    if (!jsonObject.is_object()) return;
    // The loop goes on after an error, so {"a": 1, "b": [2], "c": {}} writes two lines, for b and
    // c.
    for (const auto& [key, value] : jsonObject.items())
        if (value.is_object() || value.is_array())
            engine::Log::Error("Analytics: pre-property ", engine::ShownValue::Of(key),
                               " must be a plain value");
}

}  // namespace sdk
