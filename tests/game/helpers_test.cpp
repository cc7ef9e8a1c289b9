/*
 * Tests number formatting and a set of small helper components. Apart from the formatting table,
 * the tests build a few objects in a fresh world, run frames of chosen length and read back what
 * the component changed. Settings are written while an object is switched off or before its first
 * frame, because the components act on them at that point. The digit row is different: its fixture
 * writes a template into a temporary content folder, loads it through Resources and instantiates
 * it under a canvas.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log_capture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/auto_new_render_texture.h"
#include "game/dont_destroy.h"
#include "game/effect_delay.h"
#include "game/fps_show.h"
#include "game/level_img_num.h"
#include "game/num_str_utils.h"
#include "game/render_sorting.h"
#include "game/shader_set.h"
#include "game/test_frame.h"
#include "tests/game/game_world.h"

namespace {

using engine::GameObject;

TEST(NumStrUtils, GroupsTruncateToTwoDecimalsWithTheirSuffix) {
    struct Case {
        int64_t num;
        const char* text;
    };
    // Digits are cut and not rounded: 999999 is 999.999 thousand and gives 999.99K, not 1000.00K,
    // and 2345678 gives 2.34M. Below 1000 the number stands without decimals, and a negative
    // number gives an empty text.
    for (Case c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1.00K"}, Case{1050, "1.05K"},
                   Case{999999, "999.99K"}, Case{2345678, "2.34M"}, Case{1000000000, "1.00B"},
                   Case{1000000000000LL, "1.00T"}, Case{-5, ""}}) {
        EXPECT_EQ(game::NumStrUtils::NumToStr(c.num), c.text) << c.num;
    }
}

TEST(DontDestroy, ItsObjectSurvivesASceneLoadAfterItsFirstFrame) {
    test::GameWorld world;
    engine::GameObject* keep = engine::CreateGameObject("keep");
    keep->AddComponent<game::DontDestroy>();
    // A Ref turns false once its object is destroyed, so it can be asked after the load, when a
    // plain pointer could not.
    engine::Ref<engine::GameObject> other = engine::CreateGameObject("other");
    // DontDestroy gets one frame to take effect before the scene is replaced.
    world.Frame();
    ASSERT_TRUE(world.engine().LoadSceneNow("Main"));
    EXPECT_EQ(engine::FindGameObject("keep"), keep);
    EXPECT_FALSE(other);
}

class HelpersTest : public ::testing::Test {
  protected:
    // A switched-off object, so that fields can be set before its components come to life.
    GameObject* Dormant(const char* name) {
        GameObject* go = engine::CreateGameObject(name);
        go->SetActive(false);
        return go;
    }
    // A UI node (texts are drawn only on one).
    GameObject* Node(const char* name) {
        return world_.engine().scene().CreateObject(name, std::make_unique<engine::RectTransform>(), nullptr);
    }
    // A new world for each test, since a fixture object is built per test. It is ready before any
    // SetUp of a derived fixture runs.
    test::GameWorld world_;
};

TEST_F(HelpersTest, ShaderSetGivesTheRenderersOwnMaterialsTheNamedShader) {
    auto shared = engine::Material::Create("Standard");
    struct Case {
        const char* path;
        const char* shader;  // of both materials after the object came to life
        int errors;
    };
    // An empty path leaves the shader alone and is no error. An unknown name also leaves it, but
    // logs one error for the whole renderer, not one for each of its two materials.
    for (Case c : {Case{"Unlit", "Unlit", 0}, Case{"", "Standard", 0}, Case{"NoSuchShader", "Standard", 1}}) {
        GameObject* go = Dormant("box");
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        // The same material fills both slots, so a change made to it instead of to the renderer's
        // own copies would show in `shared` at the end.
        renderer->SetSharedMaterials({shared, shared});
        go->AddComponent<game::ShaderSet>()->ShaderPath = c.path;
        // Capturing starts just before the object is switched on, so the count holds only what its
        // components log on coming to life, and starts from zero for each case.
        engine::LogCapture log;
        go->SetActive(true);
        for (const auto& m : renderer->materials()) EXPECT_EQ(m->shader().name, c.shader) << c.path;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.path;
    }
    EXPECT_EQ(shared->shader().name, "Standard");  // the shared asset is never changed
    // No renderer: nothing to do, nothing logged.
    GameObject* bare = Dormant("bare");
    bare->AddComponent<game::ShaderSet>()->ShaderPath = "Unlit";
    engine::LogCapture log;
    bare->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(HelpersTest, EffectDelayPlaysItsParticlesAfterTheDelay) {
    struct Case {
        float delay;
        bool withChild;
    };
    // The first case has no delay and leaves the child system stopped; the second waits 0.5 s and
    // starts both.
    for (Case c : {Case{0, false}, Case{0.5f, true}}) {
        GameObject* root = engine::CreateGameObject("fx");
        GameObject* child = engine::CreateGameObject("spark", &root->transform());
        std::vector<engine::ParticleSystem*> systems = {root->AddComponent<engine::ParticleSystem>(),
                                                        child->AddComponent<engine::ParticleSystem>()};
        // Stopped and cleared here, a system can be playing later only if EffectDelay started it.
        // Looping keeps it playing until the check, however short the effect is.
        for (auto* ps : systems) {
            ps->looping = true;
            ps->Stop();
            ps->Clear();
        }
        GameObject* owner = Dormant("delay");
        auto* d = owner->AddComponent<game::EffectDelay>();
        d->ParticleRoot = root;
        d->DelayTime = c.delay;
        d->WithChild = c.withChild;
        owner->SetActive(true);
        world_.Frame(0.1);  // its first frame
        if (c.delay > 0) {
            EXPECT_FALSE(systems[0]->isPlaying());
            for (int i = 0; i < 4; ++i) world_.Frame(0.1);
            EXPECT_FALSE(systems[0]->isPlaying()) << "0.4 s after the first frame";
            // The delay counts from the first frame: four frames of 0.1 s make 0.4 s and this
            // fifth one reaches 0.5 s.
            world_.Frame(0.1);
        }
        EXPECT_TRUE(systems[0]->isPlaying()) << c.delay;
        EXPECT_EQ(systems[1]->isPlaying(), c.withChild) << c.delay;
    }
}

TEST_F(HelpersTest, RenderSortingSortsItsCanvasAboveTheGivenOrder) {
    GameObject* go = engine::CreateGameObject("fx", nullptr);
    auto* sorting = go->AddComponent<game::RenderSorting>();
    sorting->Depth = 5;
    // The test adds no canvas itself; it is there after this call. The order is the given value
    // plus Depth: 100 + 5 = 105.
    sorting->SetDepth(100);
    auto* canvas = go->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 105);
    // The sum starts again from the new value and not from the previous order: -20 + 5 = -15. The
    // canvas of the first call is reused, so there is still just one.
    sorting->SetDepth(-20);
    EXPECT_EQ(go->GetComponents<engine::Canvas>().size(), 1u);
    EXPECT_EQ(canvas->sortingOrder(), -15);
}

TEST_F(HelpersTest, EveryAutoNewRenderTextureRendersIntoATextureOfItsOwn) {
    auto original = std::make_shared<engine::RenderTexture>(256, 128, true);
    std::vector<game::AutoNewRenderTexture*> autos;
    for (const char* name : {"a", "b"}) {
        GameObject* go = engine::CreateGameObject(name);
        auto* cam = go->AddComponent<engine::Camera>();
        // Both cameras start with the same target. If it were kept, the second camera would draw
        // over the picture of the first.
        cam->targetTexture = original;
        GameObject* img = engine::CreateGameObject("img", &go->transform());
        auto* a = go->AddComponent<game::AutoNewRenderTexture>();
        a->Cam = cam;
        a->RImg = img->AddComponent<engine::RawImage>();
        autos.push_back(a);
    }
    world_.Frame();
    std::vector<engine::RenderTexture*> seen;
    for (auto* a : autos) {
        const auto& tex = a->Cam->targetTexture;
        ASSERT_TRUE(tex);
        // The new texture takes width, height and depth from the old target, and camera and image
        // must be moved to it together; otherwise the image would go on showing a texture nobody
        // draws into.
        EXPECT_EQ(tex, a->texture());
        EXPECT_NE(tex, original);
        EXPECT_EQ(tex->width(), 256);
        EXPECT_EQ(tex->height(), 128);
        EXPECT_TRUE(tex->depth());
        EXPECT_EQ(a->RImg->texture(), tex->id());
        seen.push_back(tex.get());
    }
    EXPECT_NE(seen[0], seen[1]);

    // A camera without a target has no settings to copy.
    GameObject* go = engine::CreateGameObject("c");
    auto* a = go->AddComponent<game::AutoNewRenderTexture>();
    a->Cam = go->AddComponent<engine::Camera>();
    a->RImg = go->AddComponent<engine::RawImage>();
    engine::LogCapture log;
    // The two earlier components run in this frame as well, so a count of one also shows that they
    // log nothing once they have their textures.
    world_.Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no target texture"), 1);
}

TEST_F(HelpersTest, FrameRateTextsShowTheRateOfTheFrame) {
    GameObject* fps = Node("fps");
    auto* fpsText = fps->AddComponent<engine::Text>();
    fps->AddComponent<game::FPSShow>();
    GameObject* once = Node("once");
    auto* onceText = once->AddComponent<engine::Text>();
    once->AddComponent<game::TestFrame>();
    // The time step decides the rate shown: 1 / (1/60) = 60, and below 1 / 0.05 = 20.
    world_.Frame(1.0 / 60);
    EXPECT_EQ(onceText->text(), "60");  // rounded to the nearest whole rate
    EXPECT_FALSE(fpsText->text().empty());
    // Every 3 s of game time the rate is shown again; TestFrame wrote once only.
    for (int i = 0; i < 58; ++i) world_.Frame(0.05);  // 2.9 s later
    std::string before = fpsText->text();
    EXPECT_NE(before, "20");
    // 58 frames of 0.05 s make 2.9 s, and these three bring it to 3.05 s. Going one frame past the
    // 3 s mark keeps a rounding error in the sum from deciding the result.
    for (int i = 0; i < 3; ++i) world_.Frame(0.05);
    EXPECT_EQ(fpsText->text(), "20");
    EXPECT_EQ(onceText->text(), "60");
}

// LevelImgNum clones its digit, so it is built from a template.
class LevelImgNumTest : public HelpersTest {
  protected:
    void SetUp() override {
        // Num.json goes into the temporary folder, while the second root keeps the game's own
        // content within reach.
        engine::Resources::SetRoots({content_.path(), test::GameWorld::ContentDir()});
        canvas_ = world_.engine().scene().CreateObject("Canvas", std::make_unique<engine::RectTransform>(),
                                                       nullptr);
        canvas_->AddComponent<engine::Canvas>();
        // A digit picks its picture by position: 0 is pill, 1 is bar, 2 is rifle, 3 is circle and
        // 7 is lock. The names are unlike digits and the pictures differ in width, so both a wrong
        // index and a wrong width show up.
        num_ = Make(
            R"([{"type": "RectTransform"}, {"type": "Image"}])",
            R"(["pill", "bar", "rifle", "circle", "star", "coin", "gem", "lock", "padlock", "question"])");
        ASSERT_NE(num_, nullptr);
    }
    // A number row whose digit template carries `digit` (a JSON component list), with pictures `nums`.
    game::LevelImgNum* Make(const std::string& digit, const std::string& nums) {
        std::filesystem::create_directories(content_.path() / "ui");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded below.
        std::ofstream(content_.path() / "ui/Num.json") << R"({
          "name": "Num",
          "components": [{"type": "RectTransform", "sizeDelta": [10, 100]},
                         {"type": "LevelImgNum", "NumRoot": "Row", "NumItem": "Row/Digit", "Nums": )"
                                                       << nums << R"(}],
          "children": [{"name": "Row",
            "components": [{"type": "RectTransform", "sizeDelta": [10, 100]},
                           {"type": "HorizontalLayoutGroup", "spacing": 6}],
            "children": [{"name": "Digit", "components": )"
                                                       << digit << "}]}]}";
        // Every call writes the same path. Without this, a second call in one test would get the
        // template cached by the first.
        engine::Resources::ClearCache();
        const engine::Template* t = engine::Resources::Load("ui/Num");
        GameObject* go = t ? engine::Instantiate(*t, &canvas_->transform()) : nullptr;
        // Gives null when the template does not load or lacks the component; callers assert on the
        // result before using it.
        return go ? go->GetComponent<game::LevelImgNum>() : nullptr;
    }
    // The sprites of the shown digits, left to right, and the row's width.
    std::pair<std::vector<std::string>, float> Shown() const {
        // The digit template stays in the row as a switched-off child, so only active children
        // count as digits. Reads `num_`, and expects an Image on each digit.
        std::vector<std::string> sprites;
        for (engine::Transform* child : num_->NumRoot->children())
            if (child->gameObject().activeSelf())
                sprites.push_back(child->gameObject().GetComponent<engine::Image>()->spriteName());
        return {sprites, num_->NumRoot->rect().width};
    }
    test::TempFolder content_;
    GameObject* canvas_ = nullptr;
    game::LevelImgNum* num_ = nullptr;
};

TEST_F(LevelImgNumTest, DigitsReadFromTheHighestAndTheRowFitsThem) {
    using Row = std::pair<std::vector<std::string>, float>;
    num_->SetLevelNum(7);
    EXPECT_EQ(Shown(), (Row{{"lock"}, 128}));
    EXPECT_FALSE(num_->NumItem->activeSelf());
    // Bar 48, pill 128, rifle 256 and circle 128 pixels wide; 6 between digits.
    num_->SetLevelNum(10);
    EXPECT_EQ(Shown(), (Row{{"bar", "pill"}, 48 + 128 + 6}));
    num_->SetLevelNum(123);  // replaces the previous number
    EXPECT_EQ(Shown(), (Row{{"bar", "rifle", "circle"}, 48 + 256 + 128 + 2 * 6}));
    // The children are counted after a frame, when the digits of the replaced number must be gone
    // from the row too, not just hidden.
    world_.Frame();
    EXPECT_EQ(num_->NumRoot->childCount(), 4);  // the three digits and the hidden template
    num_->SetLevelNum(1000);
    // 48 + 384 + 18 = 450: the repeated digit gets a picture and a gap of its own each time.
    EXPECT_EQ(Shown(), (Row{{"bar", "pill", "pill", "pill"}, 48 + 3 * 128 + 3 * 6}));
    // The digits sit where the row's layout put them, left to right.
    std::vector<float> xs;
    for (engine::Transform* child : num_->NumRoot->children())
        if (child->gameObject().activeSelf()) xs.push_back(child->position().x);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    engine::LogCapture log;
    // A negative number is refused with one error, and the four digits of 1000 stay as they were.
    num_->SetLevelNum(-1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(Shown().first.size(), 4u);
}

// The screens draw their digits as texts: the picture's name is the glyph.
TEST_F(LevelImgNumTest, ATextDigitShowsThePictureNameAsItsGlyph) {
    game::LevelImgNum* num = Make(R"([{"type": "RectTransform", "sizeDelta": [40, 80]}, {"type": "Text"}])",
                                  R"(["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"])");
    ASSERT_NE(num, nullptr);
    engine::LogCapture log;
    num->SetLevelNum(205);
    std::string glyphs;
    // The row made by SetUp is still in `num_`, so this test walks its own row instead of calling
    // Shown, which would also look for an Image.
    for (engine::Transform* child : num->NumRoot->children())
        if (child->gameObject().activeSelf())
            glyphs += child->gameObject().GetComponent<engine::Text>()->text();
    EXPECT_EQ(glyphs, "205");
    // A text has no picture to take a width from, so the template's sizeDelta of 40 counts: 3 * 40
    // + 2 * 6 = 132.
    EXPECT_EQ(num->NumRoot->rect().width, 3 * 40 + 2 * 6);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
