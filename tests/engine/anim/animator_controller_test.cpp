/*
 * Checks how controller JSON becomes parameters, states and one flat transition list, and how bad
 * JSON is reported. A single valid document covers defaults, sorting and the order in which
 * transitions are tried; a table of invalid ones covers the errors. Nothing is played here, so
 * only the parsed data is compared.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"

namespace {

using engine::AnimatorController;

TEST(AnimatorController, ParsesParametersStatesAndTransitionsInTryOrder) {
    auto r = AnimatorController::Parse(nlohmann::json::parse(R"({
      "parameters": {"action": 0, "walking": false, "blend": 0.5},
      "default": "Walk",
      "states": [
        {"name": "Idle", "when": ["action == 0", "!walking"]},
        {"name": "Walk", "clip": "walk_cycle", "duration": 0.8, "loop": true, "when": "walking",
         "events": [{"time": 0.6, "call": "Step"}, {"time": 0.2, "call": "Step"}]},
        {"name": "Strike", "loop": false, "when": "action >= 2"}
      ],
      "transitions": [{"from": "*", "to": "Idle", "when": "blend < 0.1"},
                      {"from": "Strike", "to": "Idle", "exitTime": 1, "blend": 0.2}]})"),
                                       "c");
    ASSERT_TRUE(r.ok()) << r.message();
    // The first dereference takes the shared pointer out of the result, the second the controller
    // it points to. r has to outlive c.
    const AnimatorController& c = **r;
    ASSERT_EQ(c.parameters().size(), 3u);
    // A parameter's type follows from its JSON literal: 0.5 makes a float and false a bool. The
    // literal 0 makes an int, which the error table below relies on when it rejects a comparison
    // with 1.5.
    EXPECT_EQ(c.parameters()[c.FindParameter("blend")].type, engine::AnimatorParameterType::Float);
    EXPECT_EQ(c.parameters()[c.FindParameter("walking")].type, engine::AnimatorParameterType::Bool);
    // States are referred to by their index in listed order, so 1 is Walk.
    EXPECT_EQ(c.defaultState(), 1);
    const auto& walk = c.states()[1].clip;
    EXPECT_EQ(walk.name, "walk_cycle");
    EXPECT_FLOAT_EQ(walk.duration, 0.8f);
    ASSERT_EQ(walk.events.size(), 2u);
    EXPECT_FLOAT_EQ(walk.events[0].time, 0.2f);  // sorted
    EXPECT_EQ(c.states()[0].clip.name, "Idle");  // a state without a clip name plays its own
    EXPECT_FALSE(c.states()[2].clip.loop);
    // From-state transitions first, then any-state ones in listed order, then states' "when".
    const auto& t = c.transitions();
    // Two listed transitions plus one for each of the three states that has a "when".
    ASSERT_EQ(t.size(), 5u);
    // Strike's own transition comes first although it is listed after the "*" one.
    EXPECT_EQ(t[0].from, 2);
    EXPECT_FLOAT_EQ(t[0].exitTime, 1);
    EXPECT_FLOAT_EQ(t[0].blend, 0.2f);
    // -1 stands for any state.
    EXPECT_EQ(t[1].from, -1);
    EXPECT_EQ(t[1].to, 0);
    EXPECT_EQ(t[2].to, 0);
    // Idle's "when" is a list of two strings, and each becomes a condition of the same transition.
    EXPECT_EQ(t[2].conditions.size(), 2u);
    EXPECT_EQ(t[3].to, 1);
    // The last entry comes from Strike's "when", action >= 2.
    EXPECT_EQ(t[4].conditions[0].op, engine::AnimatorCondition::Op::GreaterEqual);
}

TEST(AnimatorController, NamesWhatIsWrong) {
    // Each row is meant to break one rule, so the expected fragment identifies the check that
    // refused it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"clip": "a"}]})", "states[0].name"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state 'A'"},
        {R"({"states": [{"name": "A", "duration": 0}]})", "duration: expected a number above 0"},
        {R"({"states": [{"name": "A", "duration": 1, "events": [{"time": 1.5, "call": "X"}]}]})",
         "outside the clip"},
        {R"({"states": [{"name": "A", "events": [{"time": 0.5}]}]})", "events[0].call"},
        {R"({"states": [{"name": "A", "when": "action == 2"}]})", "no parameter 'action'"},
        {R"({"parameters": {"a": 0}, "states": [{"name": "A", "when": "a == 1.5"}]})", "'a' is an int"},
        {R"({"parameters": {"a": 0}, "states": [{"name": "A", "when": "a"}]})", "is not a bool"},
        {R"({"parameters": {"b": true}, "states": [{"name": "A", "when": "b > 1"}]})", "only == and !="},
        {R"({"parameters": {"a": 0}, "states": [{"name": "A", "when": "a == two"}]})", "expected a number"},
        {R"({"parameters": {"a": "x"}, "states": [{"name": "A"}]})", "parameters.a"},
        {R"({"states": [{"name": "A"}], "default": "B"})", "default: no state 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})",
         "no state 'C'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs \"when\" or \"exitTime\""},
        {R"({"states": [{"name": "A", "speed": 2}]})", "unknown field 'speed'"},
    };
    for (const auto& [text, reason] : cases) {
        auto r = AnimatorController::Parse(nlohmann::json::parse(text), "ctl.json");
        ASSERT_FALSE(r.ok()) << text;
        EXPECT_NE(r.message().find(reason), std::string::npos) << text << " -> " << r.message();
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with the source name given to Parse.
        EXPECT_EQ(r.message().rfind("ctl.json: ", 0), 0u) << r.message();
    }
}

}  // namespace
