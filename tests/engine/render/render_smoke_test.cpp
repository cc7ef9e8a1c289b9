/*
 * Draws small scenes through the real renderer and checks pixels of the image read back, then runs
 * the null backend for what can be checked without an image. The fixture creates a platform,
 * attaches an engine to it and loads a scene from JSON text; each Frame() then draws, ends the
 * frame and copies the screen into pixels for At() to read. Backgrounds and unlit colours are
 * compared exactly, while lit surfaces are mostly held to loose bounds. Screen sizes are global
 * state, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/input_components.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// The box sits at the origin, 5 m ahead of the camera, so it covers the image centre and leaves
// the corners to the background colour.
const char* kBoxScene = R"({"roots": [
  {"name": "Main Camera", "position": [0, 0, -5],
   "components": [{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#203040", "isMain": true}]},
  {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light"}]},
  {"name": "Box", "rotation": [0, 30, 0], "components": [
    {"type": "MeshFilter", "mesh": "Box"},
    {"type": "MeshRenderer", "material": {"shader": "Standard", "colors": {"_Color": "#FF0000"}}}]}
]})";

// The fan lies 0.02 above the floor so the two never share a depth. Its mesh is left out here
// because BuildFan fills it in, and the unlit shaders make the expected colours plain arithmetic.
const char* kFanScene = R"({"roots": [
  {"name": "Main Camera", "position": [0, 10, 0], "rotation": [90, 0, 0],
   "components": [{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#000000"}]},
  {"name": "Floor", "components": [
    {"type": "MeshFilter", "mesh": "Plane"},
    {"type": "MeshRenderer", "material": {"shader": "Unlit", "colors": {"_Color": "#FFFFFF"}}}]},
  {"name": "Fan", "position": [0, 0.02, 0], "components": [
    {"type": "MeshFilter"},
    {"type": "MeshRenderer", "material": {"shader": "Unlit/Transparent", "colors": {"_Color": [0, 1, 0, 0.25]}}}]}
]})";

// A view fan of `rays` segments on the floor, rebuilt like the game does each frame.
void BuildFan(MeshFilter& f, int rays, float radius, float halfAngleDeg) {
    // Rewrites the mesh the filter already holds, so calling this again replaces the earlier fan.
    // rays must be at least 1, since the angle is divided by it.
    Mesh* m = f.mesh();
    // One centre vertex and rays + 1 points on the rim: 60 rays need 62.
    std::vector<vec3> v(rays + 2);
    v[0] = vec3(0);
    for (int i = 0; i <= rays; ++i) {
        // Runs from -halfAngleDeg to +halfAngleDeg, measured from +Z towards +X: with 60 rays and
        // 45 degrees, i = 0 gives -45, i = 30 gives 0 and i = 60 gives 45.
        float a = glm::radians(-halfAngleDeg + 2 * halfAngleDeg * i / rays);
        v[i + 1] = vec3(std::sin(a), 0, std::cos(a)) * radius;
    }
    std::vector<uint32_t> idx;
    // Every triangle starts at the centre, vertex 0; for 60 rays the last is 0, 60, 61, which ends
    // on the last vertex.
    for (int i = 0; i < rays; ++i)
        idx.insert(idx.end(), {0u, static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i + 2)});
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(idx));
}

// Holds one platform and one engine per test. Load must come before Frame, and Frame before At,
// which indexes pixels without a bounds check.
class RenderSmoke : public ::testing::Test {
  protected:
    void SetUp() override {
        PlatformOptions o;
        o.screenshotPath = (std::filesystem::temp_directory_path() / "shadowstep_smoke.png").string();
        // A count no test here comes near, so the frame limit plays no part.
        o.frames = 1000000;
        // The image comes out at this size too, so the pixel positions in the tests are given in
        // these units.
        o.logical = {270, 480};
        std::string error;
        platform = Platform::Create(o, error);
        ASSERT_TRUE(platform) << error;
        engine = std::make_unique<Engine>();
        // Has to precede Load, as the scene text names its components by type.
        RegisterRenderComponents(engine->registry());
        platform->Attach(*engine);
    }
    void TearDown() override {
        // The engine goes first, so the scene is torn down while the platform it is attached to
        // still exists.
        engine.reset();
        platform.reset();
        // These are static and would otherwise carry 270 x 480 into later tests in the same
        // program.
        Screen::SetLogicalSize({1080, 1920});
        Screen::SetDrawableSize({1080, 1920});
    }
    void Load(const char* text) {
        auto t = Template::Parse("test/scene", "scene.json", text);
        ASSERT_TRUE(t) << t.message();
        templ = std::move(*t);
        ASSERT_TRUE(InstantiateScene(*templ));
    }
    // One frame, then the image before it is shown.
    void Frame() {
        engine->Frame();
        platform->renderSystem().EndFrame();
        // Also sets size, whose width At() uses as the row length.
        pixels = platform->renderer().ReadScreen(size);
    }
    glm::ivec4 At(int x, int y) const {  // x from the left, y from the top
        // Four bytes a pixel, rows from the top: At(135, 240) in an image 270 wide starts at byte
        // (240 x 270 + 135) x 4 = 259740.
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * size.x + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Template> templ;
    std::vector<uint8_t> pixels;
    glm::ivec2 size{0};
};

TEST_F(RenderSmoke, RedBoxInFrontOfTheCamera) {
    Load(kBoxScene);
    Frame();
    ASSERT_EQ(size, glm::ivec2(270, 480));
    glm::ivec4 centre = At(135, 240);
    // The red depends on the light, so it gets only a lower bound; a red material leaves next to
    // nothing in green and blue.
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 10);
    EXPECT_LT(centre.b, 10);
    EXPECT_EQ(At(2, 2), glm::ivec4(0x20, 0x30, 0x40, 255));
    EXPECT_EQ(At(267, 477), glm::ivec4(0x20, 0x30, 0x40, 255));

    // The full-screen pass replaces only the background, read from the depth image.
    auto* cam = FindGameObject("Main Camera")->GetComponent<Camera>();
    cam->postMaterial = Material::Create("FullScreen/Background");
    cam->postMaterial->SetColor(Material::kBGColor, {1, 0, 1, 1});
    // The pass tells background from box by depth, so the camera has to be asked for a depth
    // texture; |= keeps modes already set.
    cam->depthTextureMode |= kDepthTexture;
    Frame();
    EXPECT_EQ(At(2, 2), glm::ivec4(255, 0, 255, 255));
    // Exactly the earlier colour: the pass left the box's pixel alone.
    EXPECT_EQ(At(135, 240), centre);

    // Culled by layer: only the background remains.
    cam->postMaterial.reset();
    // A mask of 0 selects no layer, so the box is skipped while the camera still clears.
    cam->cullingMask = 0;
    Frame();
    EXPECT_EQ(At(135, 240), glm::ivec4(0x20, 0x30, 0x40, 255));
}

TEST_F(RenderSmoke, TransparentFanBlendsOverTheFloor) {
    Load(kFanScene);
    BuildFan(*FindGameObject("Fan")->GetComponent<MeshFilter>(), 60, 2.0f, 45.0f);
    Frame();
    // Camera looks down with +Z up the screen: the fan opens upwards from the centre.
    glm::ivec4 inFan = At(135, 200);
    // Green at alpha 0.25 over white keeps 0.75 x 255 = 191 of red and blue, while green stays
    // 255.
    EXPECT_NEAR(inFan.r, 191, 2);
    EXPECT_EQ(inFan.g, 255);
    EXPECT_NEAR(inFan.b, 191, 2);
    EXPECT_EQ(At(135, 300), glm::ivec4(255, 255, 255, 255));  // floor behind the fan
    EXPECT_EQ(platform->renderer().lastFrameStats().items, 2);

    // Rebuilt narrower next frame: the same pixel is floor again at the side.
    glm::ivec4 side = At(110, 200);
    EXPECT_NEAR(side.r, 191, 2);
    BuildFan(*FindGameObject("Fan")->GetComponent<MeshFilter>(), 60, 2.0f, 5.0f);
    Frame();
    EXPECT_EQ(At(110, 200), glm::ivec4(255, 255, 255, 255));
}

// The warm-up steps never show, whatever the camera clears: those drawn between frames (as the start-up
// does while it waits) and those drawn ahead of frames, which are the ones not drawn yet. The screen is
// black where no camera clears it.
class RenderSmokeWarmUp : public RenderSmoke, public ::testing::WithParamInterface<CameraClear> {};

TEST_P(RenderSmokeWarmUp, LeavesEveryFrameAsDrawn) {
    Load(kBoxScene);
    auto* cam = FindGameObject("Main Camera")->GetComponent<Camera>();
    cam->clearFlags = GetParam();
    Frame();
    // A copy, because every Frame() overwrites pixels.
    const std::vector<uint8_t> reference = pixels;
    if (GetParam() != CameraClear::SolidColor) {
        EXPECT_EQ(At(2, 2), glm::ivec4(0, 0, 0, 255));
    }
    RenderSystem& render = platform->renderSystem();
    int between = 0;
    // The condition is true for three calls, so exactly three steps are drawn before it stops.
    render.WarmUpWhile([&] { return between++ < 3; });
    Frame();
    EXPECT_EQ(pixels, reference) << "after steps between frames";
    render.WarmUpOverFrames();
    // The three steps drawn above are not repeated, so only the rest remain to be drawn over
    // frames.
    const int ahead = RenderSystem::WarmUpStepCount() - 3;
    // One frame more than the steps left: warmingUp() is still true going into the frame after the
    // last step and turns false once that frame is drawn.
    for (int i = 0; i <= ahead; ++i) {
        EXPECT_TRUE(render.warmingUp()) << "frame " << i;
        Frame();
        EXPECT_EQ(pixels, reference) << "frame " << i;
    }
    EXPECT_FALSE(render.warmingUp());
    EXPECT_TRUE(render.warmedUp());
    // With its only camera off nothing clears the screen, yet it must be black rather than show
    // the box of the frame before.
    cam->SetEnabled(false);
    Frame();
    EXPECT_EQ(At(135, 240), glm::ivec4(0, 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Clears, RenderSmokeWarmUp,
                         ::testing::Values(CameraClear::SolidColor, CameraClear::Depth,
                                           CameraClear::Nothing));

// A textured material is shaded through its texture, an untextured one without sampling; a white
// texture gives the untextured colour exactly.
TEST_F(RenderSmoke, TexturedAndUntexturedMaterialsShadeAlike) {
    Load(kBoxScene);
    Frame();
    const glm::ivec4 untextured = At(135, 240);
    Material* m = FindGameObject("Box")->GetComponent<MeshRenderer>()->material();
    ASSERT_NE(m, nullptr);
    const uint8_t white[4] = {255, 255, 255, 255}, green[4] = {0, 255, 0, 255};
    TextureId whiteTex = platform->renderer().CreateTexture(1, 1, white, false);
    TextureId greenTex = platform->renderer().CreateTexture(1, 1, green, false);
    m->SetTexture(Material::kMainTex, whiteTex);
    Frame();
    // Exact equality holds because white multiplies the colour by one.
    EXPECT_EQ(At(135, 240), untextured);
    m->SetTexture(Material::kMainTex, greenTex);
    // The box's own red times a green texel would be black, so the tint is made white to let the
    // texture's colour through.
    m->SetColor(Color(1));
    Frame();
    EXPECT_LT(At(135, 240).r, 10);
    EXPECT_GT(At(135, 240).g, 100);
}

// The light has the camera's rotation and shines straight down, so the flat floor is lit evenly
// and any difference between squares comes from the shader.
const char* kGridScene = R"({"roots": [
  {"name": "Main Camera", "position": [0, 10, 0], "rotation": [90, 0, 0],
   "components": [{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#000000"}]},
  {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light"}]},
  {"name": "Floor", "components": [
    {"type": "MeshFilter", "mesh": "Plane"},
    {"type": "MeshRenderer", "material": {"shader": "Floor", "colors": {"_Color": "#D9D4CC"}}}]}
]})";

// Seen from above, 1 m is about 66 pixels: the four squares around the origin alternate two greys,
// and an ordinary material drawn next frame shows none of the pattern.
TEST_F(RenderSmoke, FloorShaderLaysOneMetreSquaresOfTwoGreys) {
    Load(kGridScene);
    Frame();
    // 33 pixels is half a metre, which puts each sample in the middle of its square, away from the
    // edges.
    const glm::ivec4 a = At(135 + 33, 240 - 33), b = At(135 - 33, 240 - 33);
    const glm::ivec4 c = At(135 - 33, 240 + 33), d = At(135 + 33, 240 + 33);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
    // Sorts the two greys by their red channel, so the contrast below comes out positive.
    const glm::ivec4 light = a.r > b.r ? a : b, dark = a.r > b.r ? b : a;
    EXPECT_GT(light.r - dark.r, 8) << "the squares are not told apart";
    EXPECT_LT(light.r - dark.r, 30) << "the second grey is not a shade of the first";
    EXPECT_EQ(At(135 + 33, 240 - 99), dark) << "a square one metre on is not the other grey";

    FindGameObject("Floor")->GetComponent<MeshRenderer>()->sharedMaterials = {Material::Create("Standard")};
    // 0.85, 0.83, 0.8 is #D9D4CC again, so the shader is what changes, not the colour.
    FindGameObject("Floor")->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.85f, 0.83f, 0.8f, 1));
    Frame();
    EXPECT_EQ(At(135 + 33, 240 - 33), At(135 - 33, 240 - 33));
}

TEST_F(RenderSmoke, UiListsDrawOverTheSceneWithClipAndStencil) {
    Load(kBoxScene);
    UiDrawList list;
    auto quad = [&](float x0, float y0, float x1, float y1, glm::u8vec4 c) {
        // Taken before the vertices are added, so the indices point at this quad: a second quad
        // has b = 4 and indices 4, 5, 6, 4, 6, 7.
        uint32_t b = static_cast<uint32_t>(list.vertices.size());
        list.vertices.push_back({x0, y0, 0, 0, c.r, c.g, c.b, c.a});
        list.vertices.push_back({x1, y0, 1, 0, c.r, c.g, c.b, c.a});
        list.vertices.push_back({x1, y1, 1, 1, c.r, c.g, c.b, c.a});
        list.vertices.push_back({x0, y1, 0, 1, c.r, c.g, c.b, c.a});
        uint32_t first = static_cast<uint32_t>(list.indices.size());
        list.indices.insert(list.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        UiDrawCmd cmd;
        cmd.firstIndex = first;
        cmd.indexCount = 6;
        // The command is only returned, so the caller can set its clip or stencil before adding it
        // to the list.
        return cmd;
    };
    // Bottom strip in green, clipped to its left half.
    UiDrawCmd strip = quad(0, 0, 270, 50, {0, 255, 0, 255});
    // UI y runs upwards while At() counts from the top: y 0 to 50 is image rows 430 to 479, where
    // row 470 is read.
    strip.clip = true;
    strip.clipW = 135;
    strip.clipH = 480;
    list.commands.push_back(strip);
    // A mask over the top-left corner (invisible), then blue over everything, drawn only inside it.
    UiDrawCmd mask = quad(0, 380, 100, 480, {255, 255, 255, 255});
    mask.stencil = UiStencil::Write;
    mask.stencilRef = 1;
    // Marks the stencil without colour, so the mask's white never shows.
    mask.colorWrite = false;
    // Must come before the blue quad, which tests the stencil values this one writes.
    list.commands.push_back(mask);
    UiDrawCmd inside = quad(0, 0, 270, 480, {0, 0, 255, 255});
    inside.stencil = UiStencil::Test;
    inside.stencilRef = 1;
    list.commands.push_back(inside);

    // Frame() is not used here because the list has to be submitted after the scene is drawn and
    // before EndFrame.
    engine->Frame();
    platform->renderer().SubmitUi(list);
    platform->renderSystem().EndFrame();
    pixels = platform->renderer().ReadScreen(size);
    EXPECT_EQ(At(20, 470), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(At(200, 470), glm::ivec4(0x20, 0x30, 0x40, 255));  // clipped away
    EXPECT_EQ(At(20, 20), glm::ivec4(0, 0, 255, 255));           // inside the mask
    EXPECT_EQ(At(150, 20), glm::ivec4(0x20, 0x30, 0x40, 255));   // outside it
    EXPECT_GT(At(135, 240).r, 100);                              // the scene stays under the UI
}

TEST_F(RenderSmoke, RenderTextureCameraAndScreenshotFile) {
    Load(kBoxScene);
    GameObject* previewGo = CreateGameObject("Preview");
    previewGo->transform().SetPosition({0, 0, -5});
    auto* preview = previewGo->AddComponent<Camera>();
    preview->targetTexture = std::make_shared<RenderTexture>(64, 64, true);
    preview->backgroundColor = {0, 1, 0, 1};
    Frame();
    TextureId id = preview->targetTexture->id();
    EXPECT_TRUE(platform->renderer().IsRenderTexture(id));
    EXPECT_EQ(platform->renderer().TextureSize(id), glm::ivec2(64, 64));
    // The main camera and the one drawing into the texture are both counted.
    EXPECT_EQ(platform->renderer().lastFrameStats().cameras, 2);
    EXPECT_EQ(Camera::main(), FindGameObject("Main Camera")->GetComponent<Camera>());

    std::string path = (std::filesystem::temp_directory_path() / "shadowstep_shot.png").string();
    // A file left by an earlier run would otherwise let the checks below pass.
    std::filesystem::remove(path);
    ASSERT_TRUE(platform->WriteScreenshot(path));
    std::ifstream f(path, std::ios::binary);
    // 24 bytes reach the end of the height in a PNG: 8 of signature, 4 of length, 4 of chunk type,
    // then width at 16 and height at 20.
    std::vector<unsigned char> head(24);
    f.read(reinterpret_cast<char*>(head.data()), 24);
    ASSERT_TRUE(f);
    EXPECT_EQ(head[1], 'P');
    auto be32 = [&](int o) {
        // PNG stores numbers with the high byte first: 270 is 0, 0, 1, 14, or 256 + 14. The bytes
        // are unsigned so that 224, the low byte of 480, does not turn negative.
        return (head[o] << 24) | (head[o + 1] << 16) | (head[o + 2] << 8) | head[o + 3];
    };
    EXPECT_EQ(be32(16), 270);
    EXPECT_EQ(be32(20), 480);
}

TEST(NullBackend, RunsTheSameSceneHeadless) {
    PlatformOptions o;
    o.headless = true;
    o.frames = 3;
    std::string error;
    auto platform = Platform::Create(o, error);
    ASSERT_TRUE(platform) << error;
    EXPECT_STREQ(platform->renderer().backendName(), "null");
    // Declared after the platform, so it is destroyed first, the order TearDown keeps above.
    Engine engine;
    RegisterRenderComponents(engine.registry());
    RegisterInputComponents(engine.registry());
    platform->Attach(engine);
    auto t = Template::Parse("test/scene", "scene.json", kFanScene);
    ASSERT_TRUE(t) << t.message();
    ASSERT_TRUE(InstantiateScene(**t));
    BuildFan(*FindGameObject("Fan")->GetComponent<MeshFilter>(), 60, 2.0f, 45.0f);
    int frames = 0;
    while (platform->PumpEvents()) {
        engine.Frame();
        ++frames;
        // Present() ends the loop at the frame limit, after the frame has been counted, hence 3.
        if (!platform->Present()) break;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(platform->exitCode(), 0);
    const RenderStats& s = platform->renderer().lastFrameStats();
    EXPECT_EQ(s.cameras, 1);
    EXPECT_EQ(s.items, 2);
    glm::ivec2 size;
    // The null backend has no image to give, which is also why the screenshot fails.
    EXPECT_TRUE(platform->renderer().ReadScreen(size).empty());
    EXPECT_FALSE(platform->WriteScreenshot("never.png"));
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

TEST(NullBackend, TransparentItemsBySortingOrderThenBackToFront) {
    NullRenderer backend;
    RenderSystem rs(backend);
    Engine engine;
    Camera* cam = CreateGameObject("cam")->AddComponent<Camera>();
    auto glass = Material::Create("Transparent");
    auto solid = Material::Create("Standard");
    auto add = [&](const char* name, float z, int order, std::shared_ptr<Material> m) {
        GameObject* go = CreateGameObject(name);
        go->transform().SetPosition({0, 0, z});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Get(PrimitiveType::Quad));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(m);
        r->sortingOrder = order;
        return go;
    };
    // The nearer glass is added first, so the order in which objects were created cannot pass for
    // the sorted order.
    add("near", 2, 0, glass);
    add("far", 9, 0, glass);
    add("overlay", 20, 5, glass);
    add("wall", 5, 0, solid);
    std::vector<DrawItem> opaque, transparent;
    rs.CollectItems(*cam, opaque, transparent);
    ASSERT_EQ(opaque.size(), 1u);
    ASSERT_EQ(transparent.size(), 3u);
    // The farther glass is drawn first, so the nearer one blends over it.
    EXPECT_FLOAT_EQ(transparent[0].distance, 9);
    EXPECT_FLOAT_EQ(transparent[1].distance, 2);
    // At 20 m the overlay would come first by distance alone; its sorting order of 5 outranks that
    // and puts it last.
    EXPECT_EQ(transparent[2].sortingOrder, 5);
}

}  // namespace
}  // namespace engine
