/*
 * Builds the gallery template in the UI fixture, checks that its controls exist, and then lays it
 * out, draws it and types into it. Flush comes before the size and input checks because it runs
 * the layout that gives the controls their places. The input part goes through the event system,
 * as a user's touch and keys would.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using GalleryTest = UiFixture;

TEST_F(GalleryTest, TemplateBuildsEveryControlAndDrawsItsTexts) {
    const char* src = std::getenv("SHADOWSTEP_SOURCE");
    if (!src) src = SS_SOURCE_DIR;
    Resources::SetRoots({std::filesystem::path(src) / "content"});
    // The template is instantiated without a parent, so the fixture's own canvas is switched off
    // to take no part in drawing or hits.
    canvasObject->SetActive(false);
    const Template* t = Resources::Load("ui/gallery");
    ASSERT_TRUE(t);
    GameObject* g = Instantiate(*t);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->GetComponentInChildren<Button>());
    EXPECT_EQ(g->GetComponentsInChildren<Toggle>().size(), 3u);
    EXPECT_TRUE(g->GetComponentInChildren<Slider>());
    EXPECT_TRUE(g->GetComponentInChildren<InputField>());
    EXPECT_TRUE(g->GetComponentInChildren<ScrollRect>());
    const UiDrawList& list = ui->Flush();
    int textured = 0;
    for (const UiDrawCmd& c : list.commands)
        if (c.texture != 0 && c.texture != SpriteAtlas::Instance().texture()) ++textured;
    EXPECT_GE(textured, 5) << "title, Chinese line, button, rows and labels are text textures";
    // The list's content was fitted by its layout before drawing.
    auto* content = static_cast<RectTransform*>(g->transform().Find("Scroll/Content"));
    ASSERT_TRUE(content);
    // 40 + 540 + 60 = 640: six rows of 90 with five gaps of 12 between them, plus 40.
    EXPECT_FLOAT_EQ(content->size().y, 40 + 6 * 90 + 5 * 12);
    // Typing into the focused input field, limited to its character count.
    auto* input = g->GetComponentInChildren<InputField>();
    vec2 at(input->transform().position());
    Press(at);
    Release(at);
    ASSERT_TRUE(input->isFocused());
    ui->events().ProcessTextInput("Agent 47 reporting");
    // The 18 characters typed are cut to the first 12; the rest are dropped without an error.
    EXPECT_EQ(input->text(), "Agent 47 rep");
    std::string ended;
    input->onEndEdit.AddListener([&ended](const std::string& s) { ended = s; });
    ui->events().ProcessKey(UiKey::Return);
    EXPECT_EQ(ended, "Agent 47 rep");
}

}  // namespace
}  // namespace engine
