#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using UiDrawListTest = UiFixture;

// A graphic that would change no pixel is left out of the draw list, but not out of raycasts, and a
// mask's shape still writes the stencil that its children are clipped by however see-through it is.
TEST_F(UiDrawListTest, InvisibleGraphicsAreNotDrawnButStillCatchTouchesAndMask) {
    struct Case {
        const char* name;
        float colorAlpha;
        float groupAlpha;
        bool drawn;
    };
    for (const Case& c : {Case{"opaque", 1, 1, true}, Case{"faint", 0.01f, 1, true},
                          Case{"clear colour", 0, 1, false}, Case{"hidden group", 1, 0, false}}) {
        SCOPED_TRACE(c.name);
        RectTransform& node = Node(c.name, &root(), vec2(0), vec2(200));
        node.gameObject().AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
        auto* image = node.gameObject().AddComponent<Image>();
        image->SetColor(Color(1, 1, 1, c.colorAlpha));
        const UiDrawList& list = ui->Flush();
        EXPECT_EQ(list.commands.empty(), !c.drawn);
        EXPECT_EQ(list.vertices.empty(), !c.drawn);
        const vec2 centre(node.position());
        EXPECT_TRUE(Press(centre)) << "a see-through image still takes the touch";
        Release(centre);
        node.gameObject().SetActive(false);
    }

    RectTransform& masked = Node("mask", &root(), vec2(0), vec2(200));
    masked.gameObject().AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    masked.gameObject().AddComponent<Mask>();
    Node("child", &masked).gameObject().AddComponent<Image>();
    const UiDrawList& list = ui->Flush();
    bool writes = false, tests = false;
    for (const UiDrawCmd& cmd : list.commands) {
        writes = writes || cmd.stencil == UiStencil::Write;
        tests = tests || cmd.stencil == UiStencil::Test;
    }
    EXPECT_TRUE(writes) << "the clear mask image still writes its shape";
    EXPECT_TRUE(tests) << "its child is drawn inside it";
}

}  // namespace
}  // namespace engine
