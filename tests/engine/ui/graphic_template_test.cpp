#include <gtest/gtest.h>

#include <string>

#include "engine/core/log_capture.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class GraphicTemplateTest : public UiFixture {
  protected:
    // The template built into the scene, or null after its content error.
    GameObject* Build(const std::string& json) {
        auto t = Template::Parse("ui/Probe", "Probe.json", json);
        EXPECT_TRUE(t.ok()) << t.status().message();
        if (!t.ok()) return nullptr;
        template_ = std::move(*t);
        check_ = CheckTemplate(*template_);
        return Instantiate(*template_);
    }
    std::unique_ptr<Template> template_;
    Status check_ = Status::Ok();
};

// The UI draws and hits one graphic a node: a second one on the same node would never show, so a
// template that asks for it is refused at load, by the content check and by Instantiate alike.
TEST_F(GraphicTemplateTest, ANodeWithTwoGraphicsIsAContentErrorNamingTheNode) {
    struct Case {
        const char* what;
        const char* components;
    } cases[] = {
        {"an image and a text", R"({"type":"Image"},{"type":"Text","text":"Lv.3"})"},
        {"a text and a raw image", R"({"type":"Text"},{"type":"RawImage"})"},
        {"two images", R"({"type":"Image"},{"type":"Image"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        const std::string json = std::string(R"({"name":"Root","components":[{"type":"RectTransform"}],
            "children":[{"name":"Caption","components":[{"type":"RectTransform"},)") +
                                 c.components + "]}]}";
        EXPECT_EQ(Build(json), nullptr);
        EXPECT_FALSE(check_.ok());
        EXPECT_NE(check_.message().find("second graphic on 'Caption'"), std::string::npos)
            << check_.message();
        EXPECT_NE(check_.message().find("$.children[0].components[2]"), std::string::npos)
            << check_.message();
        EXPECT_EQ(log.Count(LogLevel::Error, "second graphic on 'Caption'"), 1);
        EXPECT_EQ(engine->scene().Find("Root"), nullptr) << "nothing of a refused template is left";
    }
}

TEST_F(GraphicTemplateTest, AGraphicOnEachOfTwoNodesBuilds) {
    GameObject* root = Build(R"({"name":"Root","components":[{"type":"RectTransform"},{"type":"Image"}],
        "children":[{"name":"Caption","components":[{"type":"RectTransform"},{"type":"Text","text":"Lv.3"}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(check_.ok()) << check_.message();
    EXPECT_NE(root->GetComponent<Image>(), nullptr);
    EXPECT_EQ(root->transform().Find("Caption")->gameObject().GetComponent<Text>()->text(), "Lv.3");
}

}  // namespace
}  // namespace engine
