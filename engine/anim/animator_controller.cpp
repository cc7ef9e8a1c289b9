/*
 * Turns the JSON text of an animation state machine into an immutable object shared by pointer,
 * and caches those loaded by path. Parsing runs in a fixed order: parameters, then states, then
 * the default state and the transitions, because the later parts refer to the earlier ones by name
 * and are stored as indexes into their lists. Each helper returns a Status, and the first failure
 * ends the parse with a message that gains its location on the way out, so no half-built
 * controller reaches a caller. Loading by path adds a cache lookup and the text parsing around the
 * same parse step, and keeps successful results alone.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/core/json_parse.h"
#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/resources.h"

namespace engine {

using nlohmann::json;

namespace {

// Keyed by resource path. Being a function-local static, the map is built on first use, so it
// doesn't depend on the initialisation order of other globals.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> c;
    return c;
}

// Strips spaces and tabs only; a line break stays in the text. The result is a view into the
// caller's characters and must not outlive them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Turns a misspelt key into an error instead of a silently ignored setting. Callers check that `j`
// is an object first, and a newly supported field has to be added to the list at its call site or
// it is rejected here.
Status UnknownFields(const json& j, std::initializer_list<const char*> known, const std::string& where) {
    for (const auto& item : j.items()) {
        const std::string& name = item.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return name == k; }))
            return Status::Error(where + ": unknown field '" + ShownValue::Of(name) + "'");
    }
    return Status::Ok();
}

}  // namespace

// Linear scan returning the first match, or -1. Parse calls it while the list is still growing, so
// at that point it sees only the states added so far.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index returned is what a condition stores, so the parameter list must be complete before any
// condition is parsed.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Parses one condition in three steps: split at an operator, resolve the parameter name to its
// index, then read the value according to the parameter's kind. `out` may be partly filled when an
// error is returned, so callers add it to their list only on success.
static Status ParseCondition(const AnimatorController& c, std::string_view text, AnimatorCondition& out) {
    using Op = AnimatorCondition::Op;
    // Two-character operators must stand before their one-character prefixes, since the first
    // entry found anywhere in the text wins. With ">" ahead of ">=", "action >= 2" would split
    // into "action" and "= 2", and the value would fail to parse as a number.
    static const std::pair<const char*, Op> kOps[] = {{"==", Op::Equal},        {"!=", Op::NotEqual},
                                                      {">=", Op::GreaterEqual}, {"<=", Op::LessEqual},
                                                      {">", Op::Greater},       {"<", Op::Less}};
    const std::string quoted = "condition '" + ShownValue::Of(text) + "'";
    std::string_view name = Trim(text), value;
    bool hasOp = false;
    for (const auto& [sym, op] : kOps) {
        size_t at = text.find(sym);
        if (at == std::string_view::npos) continue;
        name = Trim(text.substr(0, at));
        value = Trim(text.substr(at + std::string_view(sym).size()));
        out.op = op;
        hasOp = true;
        break;
    }
    bool negated = false;
    // A leading '!' negates only when no operator was found; "action != 2" has already been split
    // by the table above. "! walking" works too, as the name is trimmed again after the '!'.
    if (!hasOp && !name.empty() && name.front() == '!') {
        negated = true;
        name = Trim(name.substr(1));
    }
    out.parameter = c.FindParameter(name);
    if (out.parameter < 0) return Status::Error(quoted + ": no parameter '" + ShownValue::Of(name) + "'");
    const AnimatorParameter& p = c.parameters()[static_cast<size_t>(out.parameter)];
    // A bare name becomes an ordinary comparison against the 0/1 form of bools: "walking" is
    // stored as Equal 1 and "!walking" as Equal 0, so evaluation needs no separate case for flags.
    if (!hasOp) {
        if (p.type != AnimatorParameterType::Bool)
            return Status::Error(quoted + ": '" + ShownValue::Of(p.name) +
                                 "' is not a bool; compare it with a value");
        out.op = Op::Equal;
        out.threshold = negated ? 0 : 1;
        return Status::Ok();
    }
    // Bools take the words true and false only; "walking == 1" is an error even though the stored
    // threshold is 1.
    if (p.type == AnimatorParameterType::Bool) {
        if (out.op != Op::Equal && out.op != Op::NotEqual)
            return Status::Error(quoted + ": a bool takes only == and !=");
        if (value == "true")
            out.threshold = 1;
        else if (value == "false")
            out.threshold = 0;
        else
            return Status::Error(quoted + ": expected true or false");
        return Status::Ok();
    }
    // strtof needs a terminated string, which a view into the middle of the condition text doesn't
    // provide, hence the copy.
    std::string v(value);
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    // The whole value must be consumed: for "2x" strtof stops at the 'x' and the text is rejected.
    // Empty text needs its own test because there `end` equals both the start and the finish.
    if (v.empty() || end != v.c_str() + v.size()) return Status::Error(quoted + ": expected a number");
    // Whole values pass whatever their spelling: "action == 2.0" is accepted, while "action ==
    // 2.5" fails because floor gives 2.
    if (p.type == AnimatorParameterType::Int && std::floor(f) != f)
        return Status::Error(quoted + ": '" + ShownValue::Of(p.name) + "' is an int");
    out.threshold = f;
    return Status::Ok();
}

// Accepts a single text or a list of texts and appends to `out`. An empty list succeeds and adds
// nothing, so callers decide whether having no condition is allowed.
static Status ParseConditions(const AnimatorController& c, const json& j, std::vector<AnimatorCondition>& out,
                              const std::string& where) {
    if (j.is_string()) {
        AnimatorCondition cond;
        Status s = ParseCondition(c, j.get_ref<const std::string&>(), cond);
        if (!s) return Status::Error(where + ": " + s.message());
        out.push_back(cond);
        return Status::Ok();
    }
    if (!j.is_array()) return Status::Error(where + ": \"when\" is a condition text or a list of them");
    for (const json& e : j) {
        if (!e.is_string()) return Status::Error(where + ": a condition is a text such as \"action == 2\"");
        AnimatorCondition cond;
        Status s = ParseCondition(c, e.get_ref<const std::string&>(), cond);
        if (!s) return Status::Error(where + ": " + s.message());
        out.push_back(cond);
    }
    return Status::Ok();
}

// Overwrites only the clip fields present in `j`; absent ones keep what the caller or the clip's
// own defaults put there. Duration has to be read before the events, whose times are checked
// against it.
static Status ParseClip(const json& j, AnimationClip& clip, const std::string& where) {
    if (j.contains("clip")) {
        if (!j["clip"].is_string()) return Status::Error(where + ".clip: expected a text");
        clip.name = j["clip"].get<std::string>();
    }
    if (j.contains("duration")) {
        // Tested after conversion to float, so a positive number too small for a float, such as
        // 1e-60, becomes 0 and is rejected as well.
        if (!j["duration"].is_number() || !(j["duration"].get<float>() > 0))
            return Status::Error(where + ".duration: expected a number above 0");
        clip.duration = j["duration"].get<float>();
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return Status::Error(where + ".loop: expected true or false");
        clip.loop = j["loop"].get<bool>();
    }
    if (!j.contains("events")) return Status::Ok();
    if (!j["events"].is_array()) return Status::Error(where + ".events: expected a list");
    for (size_t i = 0; i < j["events"].size(); ++i) {
        const json& e = j["events"][i];
        std::string at = where + ".events[" + std::to_string(i) + "]";
        if (!e.is_object()) return Status::Error(at + ": expected {\"time\": t, \"call\": \"Method\"}");
        if (Status s = UnknownFields(e, {"time", "call"}, at); !s) return s;
        if (!e.contains("time") || !e["time"].is_number())
            return Status::Error(at + ".time: expected a number");
        if (!e.contains("call") || !e["call"].is_string() || e["call"].get_ref<const std::string&>().empty())
            return Status::Error(at + ".call: expected a method name");
        float t = e["time"].get<float>();
        // Both ends are allowed: in a clip of 1.0 seconds an event at 1.0 is accepted and one at
        // 1.2 is an error.
        if (t < 0 || t > clip.duration)
            return Status::Error(at + ".time: " + std::to_string(t) + " is outside the clip (0 to " +
                                 std::to_string(clip.duration) + ")");
        clip.events.push_back({t, e["call"].get<std::string>()});
    }
    // Events may be listed in any order in the text but are stored by time. The stable sort keeps
    // events with equal times in their listed order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return Status::Ok();
}

// `source` is used as the prefix of error messages and kept in the controller; it is not opened or
// looked up here.
Result<std::shared_ptr<const AnimatorController>> AnimatorController::Parse(const json& j,
                                                                            const std::string& source) {
    auto fail = [&](const Status& s) { return Status::Error(ShownValue::Of(source) + ": " + s.message()); };
    if (!j.is_object()) return fail(Status::Error("an animator controller is an object"));
    if (Status s = UnknownFields(j, {"parameters", "default", "states", "transitions"}, "controller"); !s)
        return fail(s);
    auto c = std::make_shared<AnimatorController>();
    c->source_ = source;

    if (j.contains("parameters")) {
        const json& ps = j["parameters"];
        if (!ps.is_object()) return fail(Status::Error("parameters: expected {\"name\": default, ...}"));
        // nlohmann::json keeps object keys sorted, so parameter indexes follow name order, not the
        // order in the text. Adding a parameter can therefore shift the indexes of others.
        for (const auto& [name, v] : ps.items()) {
            AnimatorParameter p;
            p.name = name;
            if (v.is_boolean()) {
                p.type = AnimatorParameterType::Bool;
                p.defaultValue = v.get<bool>() ? 1 : 0;
            } else if (v.is_number_integer()) {
                // The spelling of the literal decides the kind. "blend": 0 declares an int, and a
                // condition such as "blend > 0.5" is then refused; 0.0 is needed for a float.
                p.type = AnimatorParameterType::Int;
                p.defaultValue = static_cast<float>(v.get<int>());
            } else if (v.is_number_float()) {
                p.type = AnimatorParameterType::Float;
                p.defaultValue = v.get<float>();
            } else {
                return fail(Status::Error("parameters." + ShownValue::Of(name) +
                                          ": expected 0 (int), 0.0 (float) or false (bool)"));
            }
            c->parameters_.push_back(std::move(p));
        }
    }

    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        return fail(Status::Error("states: expected a list of at least one state"));
    const json& states = j["states"];
    for (size_t i = 0; i < states.size(); ++i) {
        const json& s = states[i];
        std::string where = "states[" + std::to_string(i) + "]";
        if (!s.is_object()) return fail(Status::Error(where + ": expected an object"));
        if (Status st = UnknownFields(s, {"name", "clip", "duration", "loop", "when", "events"}, where); !st)
            return fail(st);
        if (!s.contains("name") || !s["name"].is_string() || s["name"].get_ref<const std::string&>().empty())
            return fail(Status::Error(where + ".name: expected a text"));
        AnimatorState state;
        state.name = s["name"].get<std::string>();
        // Names are resolved to the first match, so a second state with the same name could never
        // be reached by name.
        if (c->FindState(state.name) >= 0)
            return fail(Status::Error(where + ": a second state '" + ShownValue::Of(state.name) + "'"));
        // Set before ParseClip so that a state without a "clip" field plays the clip named like
        // itself.
        state.clip.name = state.name;
        if (Status st = ParseClip(s, state.clip, "state '" + ShownValue::Of(state.name) + "'"); !st)
            return fail(st);
        c->states_.push_back(std::move(state));
    }

    // Resolves a state name to its index. With `anyAllowed`, "*" gives -1, the stored form of "any
    // state"; elsewhere "*" is looked up like an ordinary name.
    auto stateIndex = [&](const json& v, const std::string& where, bool anyAllowed, int& out) -> Status {
        if (!v.is_string()) return Status::Error(where + ": expected a state name");
        const std::string& name = v.get_ref<const std::string&>();
        if (anyAllowed && name == "*") {
            out = -1;
            return Status::Ok();
        }
        out = c->FindState(name);
        if (out < 0) return Status::Error(where + ": no state '" + ShownValue::Of(name) + "'");
        return Status::Ok();
    };

    // Without this field the index keeps its initial 0, which is valid because the state list was
    // checked to be non-empty.
    if (j.contains("default")) {
        if (Status s = stateIndex(j["default"], "default", false, c->defaultState_); !s) return fail(s);
    }

    // Collected separately so that transitions tied to one state end up ahead of those from any
    // state, each group in listed order. A list of "*" to A, then Idle to B, is stored as Idle to
    // B, then "*" to A.
    std::vector<AnimatorTransition> fromState, fromAny;
    if (j.contains("transitions")) {
        const json& ts = j["transitions"];
        if (!ts.is_array()) return fail(Status::Error("transitions: expected a list"));
        for (size_t i = 0; i < ts.size(); ++i) {
            const json& t = ts[i];
            std::string where = "transitions[" + std::to_string(i) + "]";
            if (!t.is_object()) return fail(Status::Error(where + ": expected an object"));
            if (Status s = UnknownFields(t, {"from", "to", "when", "exitTime", "blend"}, where); !s)
                return fail(s);
            AnimatorTransition tr;
            if (!t.contains("from") || !t.contains("to"))
                return fail(Status::Error(where + ": needs \"from\" (a state or \"*\") and \"to\""));
            if (Status s = stateIndex(t["from"], where + ".from", true, tr.from); !s) return fail(s);
            if (Status s = stateIndex(t["to"], where + ".to", false, tr.to); !s) return fail(s);
            if (t.contains("when"))
                if (Status s = ParseConditions(*c, t["when"], tr.conditions, where); !s) return fail(s);
            if (t.contains("exitTime")) {
                // Negative values are refused because a negative exitTime is the stored mark for
                // "none".
                if (!t["exitTime"].is_number() || t["exitTime"].get<float>() < 0)
                    return fail(Status::Error(where + ".exitTime: expected a number of 0 or more"));
                tr.exitTime = t["exitTime"].get<float>();
            }
            if (t.contains("blend")) {
                if (!t["blend"].is_number() || t["blend"].get<float>() < 0)
                    return fail(Status::Error(where + ".blend: expected seconds, 0 or more"));
                tr.blend = t["blend"].get<float>();
            }
            // A transition with neither test would hold at all times. "exitTime": 0 counts as a
            // test, since only values below 0 mean none, but "when": [] alone doesn't.
            if (tr.conditions.empty() && tr.exitTime < 0)
                return fail(Status::Error(where + ": needs \"when\" or \"exitTime\""));
            (tr.from < 0 ? fromAny : fromState).push_back(std::move(tr));
        }
    }
    // Runs after the listed transitions so that these entries land behind them in the any-state
    // group. The JSON index serves as the state index too, because every list element added
    // exactly one state or ended the parse. Blend and exitTime keep their defaults: an immediate
    // switch with no exit time.
    for (size_t i = 0; i < states.size(); ++i) {
        if (!states[i].contains("when")) continue;
        AnimatorTransition tr;
        tr.from = -1;
        tr.to = static_cast<int>(i);
        std::string where = "state '" + ShownValue::Of(c->states_[i].name) + "'";
        if (Status s = ParseConditions(*c, states[i]["when"], tr.conditions, where); !s) return fail(s);
        if (tr.conditions.empty()) return fail(Status::Error(where + ": \"when\" lists no condition"));
        fromAny.push_back(std::move(tr));
    }
    c->transitions_ = std::move(fromState);
    c->transitions_.insert(c->transitions_.end(), fromAny.begin(), fromAny.end());
    return std::shared_ptr<const AnimatorController>(std::move(c));
}

// Repeated loads of one path return the same shared object until the cache is cleared, so edits to
// the text aren't picked up before then. Failures aren't stored, and the next call tries again.
Result<std::shared_ptr<const AnimatorController>> AnimatorController::TryLoad(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text)
        return Status::Error("missing animator controller '" + ShownValue::Of(path) +
                             "' under the content roots");
    json j;
    std::string parseError;
    if (!ParseJsonBounded(*text, j, parseError))
        return Status::Error(ShownValue::Of(path) + ": the animator controller is " + parseError);
    auto r = Parse(j, path);
    if (r) cache.emplace(path, *r);
    return r;
}

// For callers that can go on without a controller: the error goes to the log and the result is
// null. A path that keeps failing is logged on each call.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto r = TryLoad(path);
    if (!r) {
        Log::Error(r.message());
        return nullptr;
    }
    return *r;
}

// Drops only the cache's own references. Whoever still holds a controller keeps it alive and
// unchanged, while the next load of its path parses a new object.
void AnimatorController::ClearCache() {
    Cache().clear();
}

}  // namespace engine
