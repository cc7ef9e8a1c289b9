/*
 * Turns the JSON text of a template or scene into a tree of TemplateNode values, without touching
 * the live scene. Template::Parse reads the document, decides by its "roots" key which of the two
 * it is, and lets Parser fill the nodes in place, recursing into children. Nested templates are
 * loaded on the way through Resources, so parsing one text can pull in others. The first error
 * ends the parse and carries the file and JSON path. Component types and field names are kept as
 * written and get checked when the template is built.
 */
#include "engine/scene/template.h"

#include <cmath>
#include <set>

#include "engine/core/json_parse.h"
#include "engine/core/shown_value.h"
#include "engine/scene/resources.h"

namespace engine {

using nlohmann::json;

namespace {

// Accepts each value event and throws it away; it exists for the error position alone. Parse runs
// it as a second pass once the normal read has failed.
struct ErrorSax : nlohmann::json_sax<json> {
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false ends the pass at the first error. If no error is reported, message stays
    // empty and Parse falls back to its general text.
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // The parser's text quotes the last token read, which may be the whole file.
        message =
            "JSON syntax error at byte " + std::to_string(position) + ": " + ShownValue::Of(ex.what(), 200);
        return false;
    }
};

// Placement beyond this from the origin is a typing slip, not a level: floats there lose the
// centimetres the physics and the camera need.
constexpr float kMaxPlacement = 1e6f;

// Whole numbers are accepted as well as fractions, and the limit itself is allowed: 1000000
// passes, 1000001 does not. On failure out may be half written, as with [1, 2, "x"], so callers
// use it only after success. Scale and Euler angles obey the same limit as positions.
Status ParseVec3(const json& j, vec3& out) {
    if (!j.is_array() || j.size() != 3) return Status::Error("expected [x, y, z]");
    for (size_t i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return Status::Error("expected [x, y, z]");
        const float v = j[i].get<float>();
        // The comparison alone would let NaN through, since comparing with NaN is false.
        if (!std::isfinite(v) || std::fabs(v) > kMaxPlacement)
            return Status::Error("expected [x, y, z] within 1000000 of zero");
        out[static_cast<int>(i)] = v;
    }
    return Status::Ok();
}

class Parser {
  public:
    // Keeps a reference to the file name, so the string must outlive the parser; in Parse it is
    // the caller's argument.
    Parser(const std::string& file) : file_(file) {}

    // Optional settings that are absent stay unset instead of getting a default. The builder needs
    // the difference: on a nested template an unset value keeps what the inner template says. On
    // error the node is left partly filled, and Parse drops the whole template.
    Status Node(const json& j, const std::string& path, TemplateNode& out) {
        if (!j.is_object()) return Err(path, "expected an object");
        out.jsonPath = path;
        static const std::set<std::string> kKeys = {"name",     "active",  "layer",      "position",
                                                    "rotation", "scale",   "components", "children",
                                                    "template", "override"};
        // Unknown keys are errors, so a misspelt "postion" is reported and not silently ignored. A
        // new key must be added to the set as well as read below.
        for (const auto& [key, value] : j.items())
            if (!kKeys.count(key)) return Err(path + "." + ShownValue::Of(key), "unknown key");
        if (j.contains("name")) {
            if (!j["name"].is_string()) return Err(path + ".name", "expected a text");
            out.name = j["name"].get<std::string>();
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) return Err(path + ".active", "expected true or false");
            out.active = j["active"].get<bool>();
        }
        // A number is stored as text, 8 becoming "8", so the builder has one form to look up:
        // first as a layer name, then as a number.
        if (j.contains("layer")) {
            const json& l = j["layer"];
            if (l.is_string())
                out.layer = l.get<std::string>();
            else if (l.is_number_integer())
                out.layer = std::to_string(l.get<int>());
            else
                return Err(path + ".layer", "expected a layer name or number");
        }
        vec3 v;
        if (j.contains("position")) {
            if (Status s = ParseVec3(j["position"], v); !s) return Err(path + ".position", s.message());
            out.position = v;
        }
        if (j.contains("rotation")) {
            const json& r = j["rotation"];
            // The length of the list picks the meaning: four numbers are a quaternion, three are
            // Euler degrees.
            if (r.is_array() && r.size() == 4) {
                float f[4];
                for (size_t i = 0; i < 4; ++i) {
                    if (!r[i].is_number()) return Err(path + ".rotation", "expected numbers");
                    f[i] = r[i].get<float>();
                }
                // The file gives x, y, z, w but the constructor takes w first. [0, 0, 0, 2]
                // becomes quat(2, 0, 0, 0) and normalises to the identity.
                out.rotation = glm::normalize(quat(f[3], f[0], f[1], f[2]));
            } else {
                if (Status s = ParseVec3(r, v); !s)
                    return Err(path + ".rotation", "expected Euler degrees [x, y, z]");
                out.rotation = math::Euler(v);
            }
        }
        if (j.contains("scale")) {
            if (Status s = ParseVec3(j["scale"], v); !s) return Err(path + ".scale", s.message());
            out.scale = v;
        }
        if (Status s = Components(j, "components", path, out.components); !s) return s;
        if (Status s = Components(j, "override", path, out.overrides); !s) return s;
        if (j.contains("template")) {
            if (!j["template"].is_string()) return Err(path + ".template", "expected a template path");
            out.nestedPath = j["template"].get<std::string>();
            // The node keeps a plain pointer to the loaded template and does not own it, so that
            // template has to stay loaded for as long as this one is used.
            Result<const Template*> nested = Resources::TryLoad(out.nestedPath);
            if (!nested) return Err(path + ".template", nested.message());
            // The builder takes just the first root of a nested template, so the other roots of a
            // scene would be lost.
            if ((*nested)->isScene()) return Err(path + ".template", "a scene cannot be nested");
            out.nested = *nested;
        } else if (!out.overrides.empty()) {
            return Err(path + ".override", "only a nested template takes overrides");
        }
        if (j.contains("children")) {
            const json& c = j["children"];
            if (!c.is_array()) return Err(path + ".children", "expected a list");
            // Sized up front so that each child is filled in its final place. Paths grow with the
            // depth, as in "$.children[2].position".
            out.children.resize(c.size());
            for (size_t i = 0; i < c.size(); ++i)
                if (Status s = Node(c[i], path + ".children[" + std::to_string(i) + "]", out.children[i]); !s)
                    return s;
        }
        // A nested node without a name stays empty on purpose: the builder then keeps the name of
        // the inner root.
        if (out.name.empty() && out.nestedPath.empty()) out.name = "GameObject";
        return Status::Ok();
    }

  private:
    // Reads both "components" and "override", which share one format. A missing key counts as an
    // empty list.
    Status Components(const json& j, const char* key, const std::string& path,
                      std::vector<ComponentSpec>& out) {
        if (!j.contains(key)) return Status::Ok();
        const json& list = j[key];
        std::string p = path + "." + key;
        if (!list.is_array()) return Err(p, "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string cp = p + "[" + std::to_string(i) + "]";
            const json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return Err(cp, "a component needs a \"type\"");
            ComponentSpec spec;
            spec.type = c["type"].get<std::string>();
            spec.fields = c;
            // The builder treats each remaining key as a field to set, so "type" must not be among
            // them.
            spec.fields.erase("type");
            spec.jsonPath = cp;
            out.push_back(std::move(spec));
        }
        return Status::Ok();
    }
    Status Err(const std::string& path, const std::string& msg) {
        return Status::Error(file_ + ": " + path + ": " + msg);
    }
    const std::string& file_;
};

}  // namespace

Result<std::unique_ptr<Template>> Template::Parse(const std::string& path, const std::string& file,
                                                  const std::string& text) {
    json j;
    std::string parseError;
    // Errors other than the general one pass through unchanged. The exact text "not valid JSON"
    // triggers the slower second parse for a byte position, so changing that wording in
    // ParseJsonBounded alone would lose the detail.
    if (!ParseJsonBounded(text, j, parseError)) {
        if (parseError != "not valid JSON") return Status::Error(file + ": " + parseError);
        ErrorSax sax;
        json::sax_parse(text, &sax);
        return Status::Error(file + ": " + (sax.message.empty() ? "not valid JSON" : sax.message));
    }
    auto t = std::make_unique<Template>();
    t->path_ = path;
    t->file_ = file;
    Parser p(file);
    // The presence of "roots" alone makes a scene. Its list may be empty, so Template::root() must
    // not be called on a scene without checking; a plain template has exactly one root.
    if (j.is_object() && j.contains("roots")) {
        t->isScene_ = true;
        const json& roots = j["roots"];
        if (!roots.is_array()) return Status::Error(file + ": roots: expected a list");
        t->roots_.resize(roots.size());
        for (size_t i = 0; i < roots.size(); ++i)
            if (Status s = p.Node(roots[i], "roots[" + std::to_string(i) + "]", t->roots_[i]); !s) return s;
    } else {
        t->roots_.resize(1);
        if (Status s = p.Node(j, "$", t->roots_[0]); !s) return s;
    }
    return t;
}

}  // namespace engine
