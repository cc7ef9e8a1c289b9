/*
 * Renders the gallery template through the real platform renderer and checks by pixel colour that
 * the title's text reached the screen. The platform feeds an engine, the UI system hands its draw
 * lists and text textures to the renderer, and one frame is drawn, read back and sampled inside
 * the title's rectangle. The engine, sink and UI system live in an inner block, so they are
 * destroyed before the platform whose renderer they use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/platform.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer_texture_sink.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registration.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

TEST(GalleryScreenshot, TextPixelsDifferFromTheBackground) {
    const char* src = std::getenv("SHADOWSTEP_SOURCE");
    if (!src) src = SS_SOURCE_DIR;
    Resources::SetRoots({std::filesystem::path(src) / "content"});
    PlatformOptions o;
    o.screenshotPath = (std::filesystem::temp_directory_path() / "shadowstep_gallery.png").string();
    o.frames = 1000000;
    o.logical = {1080, 1920};
    std::string error;
    auto platform = Platform::Create(o, error);
    ASSERT_TRUE(platform) << error;
    {
        Engine engine;
        RegisterUiComponents(engine.registry());
        platform->Attach(engine);
        // Declared before ui, so it is destroyed after the UI system that holds its address.
        RendererTextureSink sink(platform->renderer());
        UiSystem::Options uo;
        uo.logicalSize = {1080, 1920};
        uo.textures = &sink;
        uo.submit = [&](const UiDrawList& l) { platform->renderer().SubmitUi(l); };
        auto ui = UiSystem::Install(engine, uo);
        const Template* t = Resources::Load("ui/gallery");
        ASSERT_TRUE(t);
        GameObject* g = Instantiate(*t);
        ASSERT_TRUE(g);
        engine.Frame();
        platform->renderSystem().EndFrame();
        glm::ivec2 size{0};
        std::vector<uint8_t> pixels = platform->renderer().ReadScreen(size);
        // World corners are used as pixel positions below, which holds only while the screen has
        // exactly the logical size.
        ASSERT_EQ(size, glm::ivec2(1080, 1920));
        ASSERT_TRUE(platform->WriteScreenshot(o.screenshotPath));
        // The title's rectangle: count pixels that differ from the gallery's background colour.
        auto* title = static_cast<RectTransform*>(g->transform().Find("Title"));
        ASSERT_TRUE(title);
        auto corners = title->GetWorldCorners();
        const glm::ivec3 background(0x1E, 0x24, 0x33);
        int differ = 0, total = 0;
        // Every second pixel in both directions is sampled, about a quarter of the rectangle.
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[1].y); y += 2)
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); x += 2) {
                // UI y grows upwards while the pixel rows start at the top, so y 0 maps to row
                // 1919. Each pixel takes four bytes.
                const uint8_t* p = &pixels[(static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4];
                glm::ivec3 c(p[0], p[1], p[2]);
                ++total;
                // One channel off by more than 40 is enough: against the background's red of 30, a
                // red of 70 still counts as background and 71 does not.
                if (glm::any(glm::greaterThan(glm::abs(c - background), glm::ivec3(40)))) ++differ;
            }
        EXPECT_GT(total, 0);
        EXPECT_GT(differ, total / 100) << "text pixels show in the title's rectangle";
        EXPECT_LT(differ, total / 2) << "the background shows around the letters";
    }
    Screen::SetLogicalSize({1080, 1920});
}

}  // namespace
}  // namespace engine
