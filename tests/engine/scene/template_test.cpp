/*
 * Writes JSON templates, loads them and compares the objects built, or the errors logged, with
 * what the text asked for. Holder has a field for each kind of value the tests write and Needy has
 * a required one; the fixture registers both before each test body. WriteContent puts a file in
 * place, Resources::Load finds it by its path without the extension, and Instantiate,
 * InstantiateScene or CheckTemplate builds from the result. An error can surface at load or at
 * build, so the failure tests start their LogCapture before the first step that may log.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log_capture.h"
#include "engine/scene/template.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Templates give these values by name, through the EnumNames table below; a new value needs an
// entry there too.
enum class Kind { Empty = 0, Knife = 1, Gun = 2 };

// The plain defaults differ from the values Level.json gives, so a field the loader skipped fails
// its check.
class Holder : public Component {
  public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    vec3 offset{0};
    Color tint{1};
    Kind kind = Kind::Empty;
    Ref<GameObject> target;
    Ref<Transform> point;
    Ref<Holder> peer;
    std::vector<Ref<Transform>> route;
    TemplateRef prefab;
};

// A component that cannot work without its target.
class Needy : public Component {
  public:
    // Marked as required in SetUp: leaving it out and setting it to null are both errors.
    Ref<GameObject> target;
};

}  // namespace

// A specialisation has to be visible before the first use that would instantiate the template,
// here the registration of "kind". It cannot stand inside the unnamed namespace, which is why that
// one closes above and opens again below.
template <>
struct engine::EnumNames<Kind> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid.
        static const std::vector<std::pair<const char*, int>> t = {{"Empty", 0}, {"Knife", 1}, {"Gun", 2}};
        return t;
    }
};

namespace {

class TemplateTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine()
            .registry()
            .Register<Holder>("Holder")
            .Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("flag", &Holder::flag)
            .Field("label", &Holder::label)
            .Field("offset", &Holder::offset)
            .Field("tint", &Holder::tint)
            .Field("kind", &Holder::kind)
            .Field("target", &Holder::target)
            .Field("point", &Holder::point)
            .Field("peer", &Holder::peer)
            .Field("route", &Holder::route)
            .Field("prefab", &Holder::prefab);
        engine().registry().Register<Needy>("Needy").Field("target", &Needy::target).Required("target");
    }
};

TEST_F(TemplateTest, NestedTemplateWithReferencesAndOverrides) {
    WriteContent("Props/Crate.json",
                 R"({"name":"Crate","components":[{"type":"Holder","count":1,"label":"crate"}],
        "children":[{"name":"Lid"}]})");
    // References are paths of object names below the level's root, without the root's own name.
    // They may be plain text or an object with "ref", and count is given as text to show that "3"
    // is read as a number.
    WriteContent("Level.json", R"({"name":"Level","components":[{"type":"Holder","count":"3","speed":2.5,
        "flag":true,"offset":[1,2,3],"tint":"#FF000080","kind":"Gun","target":"Room/Box","point":{"ref":"Room"},
        "peer":"Room/Box","route":["Room","Room/Box/Lid"],"prefab":"Props/Crate"}],
        "children":[{"name":"Room","position":[5,0,0],"rotation":[0,90,0],
          "children":[{"name":"Box","template":"Props/Crate","position":[1,0,0],
                       "override":[{"type":"Holder","count":7}]}]}]})");
    const Template* t = Resources::Load("Level");
    ASSERT_NE(t, nullptr);
    GameObject* level = Instantiate(*t);
    ASSERT_NE(level, nullptr);
    Holder* h = level->GetComponent<Holder>();
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->offset, vec3(1, 2, 3));
    // The last two hex digits of the colour are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->kind, Kind::Gun);
    // The nested root goes by the name Level.json gives it, Box, and not by Crate, its name in its
    // own file.
    GameObject* box =
        level->transform().Find("Room/Box") ? &level->transform().Find("Room/Box")->gameObject() : nullptr;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(h->target.get(), box);
    EXPECT_EQ(h->point.get(), level->transform().Find("Room"));
    // The path names an object; for a component reference the loader picks the component of the
    // matching type on it.
    EXPECT_EQ(h->peer.get(), box->GetComponent<Holder>());
    ASSERT_EQ(h->route.size(), 2u);
    // Lid exists only in Props/Crate, so references reach into nested templates.
    EXPECT_EQ(h->route[1]->gameObject().name(), "Lid");
    // The override turns count from 1 into 7 and leaves the label as Props/Crate has it.
    EXPECT_EQ(box->GetComponent<Holder>()->count, 7);
    EXPECT_EQ(box->GetComponent<Holder>()->label, "crate");
    // Room's yaw of 90 turns Box's local (1, 0, 0) into (0, 0, -1); adding Room's (5, 0, 0) gives
    // (5, 0, -1).
    EXPECT_NEAR(glm::distance(box->transform().position(), vec3(5, 0, -1)), 0, 1e-4);
    ASSERT_NE(h->prefab.get(), nullptr);

    // A clone rebuilt from the same node keeps refs into itself pointing at the clone.
    GameObject* copy = Instantiate(*level);
    ASSERT_NE(copy, nullptr);
    Holder* ch = copy->GetComponent<Holder>();
    // A reference still pointing into the source would have level as its root.
    EXPECT_EQ(ch->target->transform().root(), &copy->transform());
    EXPECT_EQ(ch->count, 3);
}

struct ErrorCase {
    const char* name;
    const char* text;
    const char* expect;  // substring of the logged error
};

TEST_F(TemplateTest, ContentErrorsAreReportedWithFileAndPathNeverCrash) {
    // The two files name each other, so the case that names Cycle/A enters the loop from outside
    // it.
    WriteContent("Cycle/A.json", R"({"name":"A","children":[{"template":"Cycle/B"}]})");
    WriteContent("Cycle/B.json", R"({"name":"B","children":[{"template":"Cycle/A"}]})");
    std::string deep;
    // Every level is closed again below, so the text is valid JSON and can fail only for its
    // depth.
    for (int i = 0; i < 20000; ++i) deep += R"({"children":[)";
    deep += "{}";
    for (int i = 0; i < 20000; ++i) deep += "]}";
    // The first case keeps a pointer into deep, so that string must not change or go away while
    // the cases are in use.
    std::vector<ErrorCase> cases = {
        {"children nested 20000 deep", deep.c_str(), "nested deeper than"},
        {"unknown type", R"({"components":[{"type":"Nope"}]})", "unknown component type 'Nope'"},
        {"unknown field", R"({"components":[{"type":"Holder","bogus":1}]})", "$.components[0].bogus"},
        {"wrong field type", R"({"components":[{"type":"Holder","count":"many"}]})", "expected an integer"},
        {"missing nested file", R"({"children":[{"template":"Nowhere/Thing"}]})",
         "missing template 'Nowhere/Thing'"},
        {"broken object ref", R"({"components":[{"type":"Holder","target":"No/Such"}]})", "broken reference"},
        {"broken template ref", R"({"components":[{"type":"Holder","prefab":"Gone"}]})",
         "no template 'Gone'"},
        {"cycle", R"({"children":[{"template":"Cycle/A"}]})", "template cycle"},
        {"bad json", R"({"name": )", "JSON syntax error"},
        {"unknown enum", R"({"components":[{"type":"Holder","kind":"Spoon"}]})", "unknown value 'Spoon'"},
        {"unknown key", R"({"nmae":"x"})", "unknown key"},
        {"required field missing", R"({"components":[{"type":"Needy"}]})",
         "'Needy' needs its field 'target'"},
        {"required field null", R"({"components":[{"type":"Needy","target":null}]})",
         "'Needy' needs its field 'target'"},
    };
    int i = 0;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A path of its own for each case lets the last check tell that the error names the file
        // at fault.
        std::string path = "Bad/case" + std::to_string(i++);
        WriteContent(path + ".json", tc.text);
        LogCapture capture;
        size_t before = scene().ObjectCount();
        const Template* t = Resources::Load(path);
        // Some faults give a null template and others fail while building; both must end without
        // an object.
        GameObject* go = t ? Instantiate(*t) : nullptr;
        EXPECT_EQ(go, nullptr);
        // A build that fails part-way has to take back the objects it already made.
        EXPECT_EQ(scene().ObjectCount(), before);
        // The specific message must appear exactly once, so a fault may not be reported again on
        // its way up.
        EXPECT_EQ(capture.Count(LogLevel::Error, tc.expect), 1)
            << (capture.Lines().empty() ? "" : capture.Lines()[0].text);
        EXPECT_GE(capture.Count(LogLevel::Error, path), 1);
    }
}

// A value the file gives is quoted cut short and with its control bytes escaped: an error stays one
// short line whatever the file holds.
TEST_F(TemplateTest, AContentErrorQuotesAHugeOrUnprintableValueCutAndEscaped) {
    // Control bytes come first, where the cut cannot hide them, and 1 MiB of filler follows.
    const std::string value = "\x01odd\n\x1b[2J" + std::string(size_t{1} << 20, 'v');
    // The form the log must show: the line break, for example, becomes the four characters \x0a.
    const std::string shown = "\\x01odd\\x0a\\x1b[2J";
    using nlohmann::json;
    const json holder = {{"type", "Holder"}};
    // Makes a template with one Holder and one field set. dump() escapes the control bytes, so the
    // file is valid JSON and the loader meets the whole value.
    auto component = [&](const char* field, json v) {
        json c = holder;
        c[field] = std::move(v);
        return json{{"components", json::array({c})}}.dump();
    };
    // All but the last are valid JSON with a bad name or value. The last is put together by hand,
    // because its text never closes.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"unknown key", json{{value, 1}}.dump()},
        {"unknown type", json{{"components", json::array({json{{"type", value}}})}}.dump()},
        {"unknown field", json{{"components", json::array({json{{"type", "Holder"}, {value, 1}}})}}.dump()},
        {"unknown enum value", component("kind", value)},
        {"broken object ref", component("target", value)},
        {"broken ref in a list", component("route", json::array({value}))},
        {"broken template ref", component("prefab", value)},
        {"missing nested template", json{{"children", json::array({json{{"template", value}}})}}.dump()},
        {"unknown layer", json{{"layer", value}}.dump()},
        {"unterminated text", "{\"name\": \"" + std::string(size_t{1} << 20, 'v')},
    };
    int i = 0;
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        const std::string path = "Huge/case" + std::to_string(i++);
        WriteContent(path + ".json", text);
        LogCapture capture;
        const Template* t = Resources::Load(path);
        EXPECT_EQ(t ? Instantiate(*t) : nullptr, nullptr);
        const std::vector<LogCapture::Line> lines = capture.Lines();
        // An ASSERT, since the first line is read right after it.
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0].text;
        // The limit covers path, message and quoted value together; a failure prints no more than
        // 600 bytes itself.
        EXPECT_LT(line.size(), 600u) << line.substr(0, 600);
        EXPECT_NE(line.find(path), std::string::npos) << line;
        // Where char is signed, the bytes of the ellipsis are negative; c >= 0 keeps them from
        // counting as control characters.
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) { return c >= 0 && c < 0x20; }), 0)
            << line;
        // The unterminated text holds only filler, so there are no escapes to look for.
        if (std::string_view(what) != "unterminated text") {
            EXPECT_NE(line.find(shown), std::string::npos) << line;
        }
        // The ellipsis marks where the value was cut.
        EXPECT_NE(line.find("\u2026"), std::string::npos) << line;
    }
}

TEST_F(TemplateTest, CheckTemplateBuildsWithoutLifecycle) {
    WriteContent("Ok.json", R"({"components":[{"type":"Holder","count":2}]})");
    const Template* t = Resources::Load("Ok");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(CheckTemplate(*t).ok());
    // The objects built for the check are gone again when it returns.
    EXPECT_EQ(scene().ObjectCount(), 0u);
    // A check that looks at the objects sees them built, fields set, before they go.
    int seen = -1;
    // The callback gets the finished roots while they still exist. An ASSERT inside it leaves only
    // the lambda, so seen carries the outcome: -1 if the callback did not get that far, 0 without
    // a Holder, 2 when the field was set.
    EXPECT_TRUE(CheckTemplate(*t, [&](const std::vector<GameObject*>& roots) {
                    ASSERT_EQ(roots.size(), 1u);
                    const Holder* h = roots[0]->GetComponent<Holder>();
                    seen = h ? h->count : 0;
                }).ok());
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

// A scene is checked as it loads: its references start with a root's name, across roots too, and a
// reference that only works from inside one root is broken in both.
TEST_F(TemplateTest, CheckTemplateResolvesSceneReferencesAsTheSceneLoads) {
    // A points into another root and B at its own child; both paths begin with the root's name.
    WriteContent("scenes/Good.json",
                 R"({"roots":[{"name":"A","components":[{"type":"Holder","target":"B/Child"}]},
                              {"name":"B","children":[{"name":"Child"}],
                               "components":[{"type":"Holder","target":"B/Child"}]}]})");
    // "Child" would resolve from inside B, but no root has that name.
    WriteContent("scenes/Bad.json",
                 R"({"roots":[{"name":"B","children":[{"name":"Child"}],
                               "components":[{"type":"Holder","target":"Child"}]}]})");
    const Template* good = Resources::Load("scenes/Good");
    const Template* bad = Resources::Load("scenes/Bad");
    ASSERT_TRUE(good && bad);
    EXPECT_TRUE(CheckTemplate(*good).ok()) << CheckTemplate(*good).message();
    EXPECT_TRUE(InstantiateScene(*good).ok());
    // Clears what the good scene left, so that the final count of 0 speaks for the failed one.
    scene().DestroyUnmarked();
    LogCapture capture;
    EXPECT_FALSE(CheckTemplate(*bad).ok());
    EXPECT_FALSE(InstantiateScene(*bad).ok());
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

// A second type under a taken name is a registration fault: it is logged, and templates then build the
// second type only, with none of the first one's fields.
TEST_F(TemplateTest, ANameRegisteredTwiceIsLoggedAndTheLastTypeHolds) {
    // Has no fields, so anything left over from Holder would show in the entry.
    struct Other : Component {};
    LogCapture capture;
    engine().registry().Register<Other>("Holder");
    EXPECT_EQ(capture.Count(LogLevel::Error, "'Holder' is registered twice"), 1);
    const ComponentRegistry::TypeInfo* info = engine().registry().Find("Holder");
    ASSERT_NE(info, nullptr);
    // The entry is replaced and not merged; a Holder field applied to an Other would write to a
    // member that is not there.
    EXPECT_TRUE(info->fields.empty());
    // Belongs to no game object; it serves only to ask the entry which type it recognises.
    Other probe;
    EXPECT_TRUE(info->isInstance(&probe));
}

}  // namespace
