/*
 * Turns JSON values from a template into typed field values and reports bad input as a Status. The
 * vector and rotation parsers share Floats, which checks the length and each number before a
 * result is built. Object references take two steps: ParseRefPath reads the path at once, while
 * ResolveRefOrError and FirstComponentOfType serve the deferred fixup that runs once the objects
 * exist. Template references are only checked for existence here and are loaded through Resources
 * on first use.
 */
#include "engine/scene/field_traits.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"

namespace engine {

using nlohmann::json;

// Accepts text only if strtod consumes all of it: "12" gives 12, while "12px" stops at the p and
// fails.
static bool NumberFromString(const json& j, double& out) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && end != s.c_str() && *end == '\0';
}

// Whole numbers pass in three forms: 3, 3.0 and "3" all give 3. 2.5 and "2.5" differ from their
// floor and are rejected.
Status FieldTraits<int>::Parse(const json& j, int& out, FieldContext&) {
    double d;
    if (j.is_number_integer()) {
        out = j.get<int>();
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
        out = static_cast<int>(j.get<double>());
    } else if (NumberFromString(j, d) && std::floor(d) == d) {
        out = static_cast<int>(d);
    } else {
        return Status::Error("expected an integer");
    }
    return Status::Ok();
}

// Stricter than int: 3.0 and "3" are errors here.
Status FieldTraits<int64_t>::Parse(const json& j, int64_t& out, FieldContext&) {
    if (!j.is_number_integer()) return Status::Error("expected an integer");
    out = j.get<int64_t>();
    return Status::Ok();
}

// The finite check at the end also turns away the texts "inf" and "nan", which strtod accepts as
// numbers.
Status FieldTraits<float>::Parse(const json& j, float& out, FieldContext&) {
    double d;
    if (j.is_number())
        out = j.get<float>();
    else if (NumberFromString(j, d))
        out = static_cast<float>(d);
    else
        return Status::Error("expected a number");
    // A number beyond a float's range reads as infinity, which no field can use.
    if (!std::isfinite(out)) return Status::Error("expected a number within a float's range");
    return Status::Ok();
}

Status FieldTraits<bool>::Parse(const json& j, bool& out, FieldContext&) {
    if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1))
        out = j.get<int>() == 1;
    else
        return Status::Error("expected true or false");
    return Status::Ok();
}

Status FieldTraits<std::string>::Parse(const json& j, std::string& out, FieldContext&) {
    if (j.is_string())
        out = j.get<std::string>();
    else if (j.is_number())
        out = j.dump();
    else
        return Status::Error("expected a text");
    return Status::Ok();
}

// Needs room for maxN floats in out. Slots past the list's length are left alone, so a caller's
// preset default survives, and n is set only on success.
static Status Floats(const json& j, float* out, size_t minN, size_t maxN, size_t& n) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN)
        return Status::Error("expected a list of " + std::to_string(minN) +
                             (minN == maxN ? "" : " to " + std::to_string(maxN)) + " numbers");
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Status::Error("expected a list of numbers");
        out[i] = j[i].get<float>();
        if (!std::isfinite(out[i])) return Status::Error("expected numbers within a float's range");
    }
    n = j.size();
    return Status::Ok();
}

Status FieldTraits<vec2>::Parse(const json& j, vec2& out, FieldContext&) {
    float f[2];
    size_t n;
    Status s = Floats(j, f, 2, 2, n);
    if (s) out = {f[0], f[1]};
    return s;
}

Status FieldTraits<vec3>::Parse(const json& j, vec3& out, FieldContext&) {
    float f[3];
    size_t n;
    Status s = Floats(j, f, 3, 3, n);
    if (s) out = {f[0], f[1], f[2]};
    return s;
}

static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Status FieldTraits<vec4>::Parse(const json& j, vec4& out, FieldContext&) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return Status::Error("expected a colour #RRGGBB[AA]");
        float c[4] = {0, 0, 0, 1};
        // Each pass reads one pair of digits: "#FF8000" takes three passes for 255, 128 and 0,
        // giving about (1, 0.502, 0), and alpha keeps its preset 1.
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            int hi = Hex(s[1 + 2 * i]), lo = Hex(s[2 + 2 * i]);
            if (hi < 0 || lo < 0) return Status::Error("expected a colour #RRGGBB[AA]");
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return Status::Ok();
    }
    // The preset 1 is the alpha of a three-number list: [1, 0, 0] becomes (1, 0, 0, 1).
    float f[4] = {0, 0, 0, 1};
    size_t n;
    Status s = Floats(j, f, 3, 4, n);
    if (s) out = {f[0], f[1], f[2], f[3]};
    return s;
}

Status FieldTraits<quat>::Parse(const json& j, quat& out, FieldContext&) {
    float f[4];
    size_t n;
    Status s = Floats(j, f, 3, 4, n);
    if (!s) return s;
    // The quat constructor takes w first, whereas the list holds it last, hence f[3] in front.
    // Normalising lets [0, 0, 0, 2] stand for the identity rotation.
    out = n == 3 ? math::Euler({f[0], f[1], f[2]}) : glm::normalize(quat(f[3], f[0], f[1], f[2]));
    return Status::Ok();
}

// A number is stored without a look at the names. Text must match a name exactly, case included,
// so an enum with an empty table can be set by number only.
Status ParseEnumValue(const json& j, const std::vector<std::pair<const char*, int>>& names, int& out) {
    if (j.is_number_integer()) {
        out = j.get<int>();
        return Status::Ok();
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        for (const auto& [name, value] : names)
            if (s == name) {
                out = value;
                return Status::Ok();
            }
        return Status::Error("unknown value '" + ShownValue::Of(s) + "'");
    }
    return Status::Error("expected a name or a number");
}

Status ParseRefPath(const json& j, std::string& path) {
    if (j.is_string()) {
        path = j.get<std::string>();
        return Status::Ok();
    }
    // On a const json, operator[] needs the key to exist, so contains must come first.
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
        path = j["ref"].get<std::string>();
        return Status::Ok();
    }
    return Status::Error("expected an object path");
}

GameObject* ResolveRefOrError(const FieldContext::Resolver& r, const std::string& path, Status& status) {
    GameObject* go = r(path);
    if (!go) status = Status::Error("broken reference: no object at '" + ShownValue::Of(path) + "'");
    return go;
}

Component* FirstComponentOfType(GameObject& go, bool (*test)(Component*)) {
    for (Component* c : go.components())
        if (test(c)) return c;
    return nullptr;
}

const Template* TemplateRef::get() const {
    // Only a successful load is kept: after a failure cached_ stays null and the next call tries
    // again.
    if (!cached_ && !path_.empty()) cached_ = Resources::Load(path_);
    return cached_;
}

Status FieldTraits<TemplateRef>::Parse(const json& j, TemplateRef& out, FieldContext&) {
    if (j.is_null()) {
        out = TemplateRef();
        return Status::Ok();
    }
    if (!j.is_string()) return Status::Error("expected a template path");
    std::string path = j.get<std::string>();
    if (!Resources::Exists(path))
        return Status::Error("broken reference: no template '" + ShownValue::Of(path) + "'");
    out = TemplateRef(path);
    return Status::Ok();
}

}  // namespace engine
