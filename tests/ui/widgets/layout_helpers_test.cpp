/*
 * Switches small layout, timing and language helpers on inside a headless scene and checks what
 * they do to their object, its parent row or column, or its material. Helpers that act at
 * switch-on are mostly added to a switched-off node, given their fields, and only then switched
 * on; those that follow another value see it changed in place and get a frame to react. The
 * language tests steer the choice through the LANGUAGE environment variable, which belongs to the
 * whole process, so the fixture saves and restores it around each test. The last test builds
 * several of the helpers from JSON.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/method_registry.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/device_language.h"
#include "tests/ui/ui_fixture.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/auto_hide.h"
#include "ui/widgets/content_size_adjuster.h"
#include "ui/widgets/content_size_adjuster_from.h"
#include "ui/widgets/horizontal_size_adjust.h"
#include "ui/widgets/image_ext.h"
#include "ui/widgets/multi_img.h"
#include "ui/widgets/multi_mat_texture.h"
#include "ui/widgets/multi_text.h"
#include "ui/widgets/our_content_size_filter.h"
#include "ui/widgets/resize_text_content.h"
#include "ui/widgets/rotate_lock.h"
#include "ui/widgets/scale_adjuster.h"

namespace ui {
namespace {

using engine::vec2;
using engine::vec3;

class LayoutHelpersTest : public ui_testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        if (const char* v = std::getenv("LANGUAGE")) savedLanguage_ = v;
        // Clears any override, so that the device language is taken from LANGUAGE.
        game::DeviceLanguage::Override(std::nullopt);
    }
    void TearDown() override {
        // The manager goes while the engine it was used with still runs; UiFixture::TearDown comes
        // last.
        UIManager::SetInstance(nullptr);
        if (savedLanguage_)
            setenv("LANGUAGE", savedLanguage_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        UiFixture::TearDown();
    }
    // A switched-off node: components added to it come to life when it is switched on.
    engine::GameObject* Dormant(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = MakeUi(name, parent);
        go->SetActive(false);
        return go;
    }
    static void Resize(engine::GameObject& go, vec2 size) {
        Rect(go).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        Rect(go).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
    std::optional<std::string> savedLanguage_;
};

TEST_F(LayoutHelpersTest, AutoHideWaitsOnRealTimeFromEachSwitchOn) {
    for (bool needDestroy : {true, false}) {
        SCOPED_TRACE(needDestroy ? "destroys" : "switches off");
        engine::GameObject* go = Dormant("tip");
        auto* hide = go->AddComponent<AutoHide>();
        // HideTime keeps its default. The steps below bracket it between 4.9 s, when the node is
        // still on, and 4.0 + 1.1 = 5.1 s, when it is off.
        hide->NeedDestroy = needDestroy;
        go->SetActive(true);
        // The Ref turns false once the object is destroyed, while the raw pointer go would dangle,
        // so ref is tested first wherever go may be gone.
        engine::Ref<engine::GameObject> ref(go);
        Step(1, 4.9);  // game time moves only 0.1 s; real time 4.9 s
        ASSERT_TRUE(ref);
        EXPECT_TRUE(go->activeSelf());
        engine().SetPaused(true);  // time in the background counts
        Step(1, 1.0);
        // With 5.9 s of real time gone the object must still exist: the wait runs on during a
        // pause but is not acted on until a running frame.
        ASSERT_TRUE(ref);
        engine().SetPaused(false);
        Step(1, 0.01);  // the first frame back: 5.91 s of real time, 0.11 s of game time
        if (needDestroy) {
            EXPECT_FALSE(ref);
            continue;
        }
        ASSERT_TRUE(ref);
        EXPECT_FALSE(go->activeSelf());
        go->SetActive(true);  // the wait starts again
        Step(1, 4.0);
        EXPECT_TRUE(go->activeSelf());
        // This makes 5.1 s since the second switch-on. A wait still counted from the first one
        // would have ended by the 4.0 s check.
        Step(1, 1.1);
        EXPECT_FALSE(go->activeSelf());
        scene().DestroyImmediate(go);
    }
}

TEST_F(LayoutHelpersTest, ScaleAdjusterUndoesTheRootCanvasScale) {
    WriteContent("ui/UIRoot.json", R"({"name":"UIRoot","components":[{"type":"RectTransform"}]})");
    UIManager::SetInstance(std::make_unique<UIManager>());
    engine::Transform* root = UIManager::Instance().UIRoot();
    ASSERT_NE(root, nullptr);
    engine::GameObject* go = MakeUi("badge", root);
    auto* adjuster = go->AddComponent<ScaleAdjuster>();
    struct Case {
        vec3 rootScale, worldScale, expected;
    } cases[] = {
        {vec3(0.5f), vec3(1), vec3(2)},
        {vec3(2, 4, 1), vec3(1, 1, 3), vec3(0.5f, 0.25f, 3)},
    };
    // Per axis the local scale is WorldScale divided by the root's scale: in the second case 1 /
    // 2, 1 / 4 and 3 / 1 give 0.5, 0.25 and 3. The badge sits directly under the root, so its
    // lossy scale multiplies back to WorldScale.
    for (const Case& c : cases) {
        root->SetLocalScale(c.rootScale);
        adjuster->WorldScale = c.worldScale;
        Step();
        EXPECT_EQ(go->transform().localScale(), c.expected);
        EXPECT_EQ(go->transform().lossyScale(), c.worldScale);
    }
    engine::LogCapture log;
    // One zero axis is enough to hold back the whole vector: x stays at 0.5 although 1 / 1 could
    // be computed for it. Three frames must log a single error.
    root->SetLocalScale(vec3(1, 0, 1));
    Step(3);
    EXPECT_EQ(go->transform().localScale(), vec3(0.5f, 0.25f, 3));  // kept
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "zero scale"), 1);
}

TEST_F(LayoutHelpersTest, SizeFollowersTakeTheirSourcesSizePlusOffsets) {
    engine::GameObject* root =
        Build("ui/Followers", R"({"name":"Root","components":[{"type":"RectTransform"}],
      "children":[
        {"name":"From","components":[{"type":"RectTransform","sizeDelta":[200,80]}]},
        {"name":"Box","components":[{"type":"RectTransform","sizeDelta":[10,10]},
            {"type":"ContentSizeAdjusterFrom","From":"From","XOffset":20,"YOffset":10}]},
        {"name":"Bar","components":[{"type":"RectTransform","sizeDelta":[10,33]},
            {"type":"HorizontalSizeAdjust","Target":"From","Offset":-15}]}]})");
    ASSERT_NE(root, nullptr);
    engine::GameObject& from = *Child(*root, "From");
    engine::GameObject& box = *Child(*root, "Box");
    engine::GameObject& bar = *Child(*root, "Bar");
    EXPECT_EQ(Rect(box).size(), vec2(220, 90));  // at switch-on already
    Step();
    // Only the width follows, 200 - 15 = 185; the height of 33 is the bar's own.
    EXPECT_EQ(Rect(bar).size(), vec2(185, 33));
    Resize(from, {300, 40});
    Step();
    // The offsets are added to the source's new size, 300 + 20 and 40 + 10, not to the box's last
    // size, so they do not pile up from frame to frame.
    EXPECT_EQ(Rect(box).size(), vec2(320, 50));
    EXPECT_EQ(Rect(bar).size(), vec2(285, 33));
    box.GetComponent<ContentSizeAdjusterFrom>()->From = nullptr;  // unset: the size stays
    bar.GetComponent<HorizontalSizeAdjust>()->Target = nullptr;
    // The source changes once more so that a helper still following it would show: the box would
    // become 70 by 60.
    Resize(from, {50, 50});
    Step();
    EXPECT_EQ(Rect(box).size(), vec2(320, 50));
    EXPECT_EQ(Rect(bar).size(), vec2(285, 33));
}

TEST_F(LayoutHelpersTest, ContentSizeAdjusterRelaysTheParentRowOnceTheSizeHasMoved) {
    engine::GameObject* row = MakeUi("row");
    Resize(*row, {400, 100});
    auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetSpacing(10);
    engine::GameObject* a = Dormant("a", &row->transform());
    engine::GameObject* b = MakeUi("b", &row->transform());
    Resize(*a, {100, 50});
    Resize(*b, {50, 50});
    a->AddComponent<ContentSizeAdjuster>();
    // Switch-on takes 100 x 50 as the reference size, so it has to come after the Resize of a.
    a->SetActive(true);
    auto bx = [&] { return Rect(*b).anchoredPosition().x; };
    Rect(*b).SetAnchoredPosition({999, 0});  // by hand: a frame without a size change leaves it
    Step();
    EXPECT_EQ(bx(), 999);

    Resize(*a, {150, 50});
    Step();
    float placed = bx();
    EXPECT_NE(placed, 999);
    // The distance between centres is half of a, the spacing and half of b: 75 + 10 + 25 = 110.
    EXPECT_FLOAT_EQ(b->transform().localPosition().x - a->transform().localPosition().x,
                    150 * 0.5f + 10 + 50 * 0.5f);
    // The reference size is only taken at switch-on, so the row is laid out again every frame.
    Rect(*b).SetAnchoredPosition({999, 0});
    Step();
    EXPECT_FLOAT_EQ(bx(), placed);
    // Switching off and on takes 150 as the new reference, so the next frame sees no change and
    // leaves b at 999.
    a->SetActive(false);
    a->SetActive(true);
    Rect(*b).SetAnchoredPosition({999, 0});
    Step();
    EXPECT_EQ(bx(), 999);
}

// In a column, and with a fitter of its own: once its size moves, the node is fitted again to its
// text and the column below it is laid out again.
TEST_F(LayoutHelpersTest, ContentSizeAdjusterRefitsItselfAndRelaysTheParentColumn) {
    engine::GameObject* column = MakeUi("column");
    Resize(*column, {400, 600});
    Rect(*column).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 600);
    column->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(10);
    engine::GameObject* a = Dormant("a", &column->transform());
    engine::GameObject* b = MakeUi("b", &column->transform());
    Rect(*a).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 80);
    Rect(*b).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 50);
    a->AddComponent<engine::Text>()->SetText("one line");
    a->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    a->AddComponent<ContentSizeAdjuster>();
    a->SetActive(true);
    Step();
    const float textHeight = a->GetComponent<engine::Text>()->preferredHeight();
    ASSERT_GT(textHeight, 0);
    auto by = [&] { return Rect(*b).anchoredPosition().y; };
    // A height of 300 differs from the reference size and sets off the rework. The node's own
    // fitter has to take effect before the column is laid out, otherwise b would be placed for a
    // height of 300.
    Rect(*a).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 300);
    Rect(*b).SetAnchoredPosition({0, 999});
    Step();
    EXPECT_FLOAT_EQ(Rect(*a).size().y, textHeight) << "its own fitter ran";
    EXPECT_NE(by(), 999) << "the column was laid out again";
    EXPECT_FLOAT_EQ(a->transform().localPosition().y - b->transform().localPosition().y,
                    textHeight * 0.5f + 10 + 50 * 0.5f);
}

TEST_F(LayoutHelpersTest, OurContentSizeFilterFitsAndLaysOutAtOnce) {
    engine::GameObject* row = Dormant("row");
    row->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(4);
    auto* fitter = row->AddComponent<OurContentSizeFilter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::GameObject* a = MakeUi("a", &row->transform());
    engine::GameObject* b = MakeUi("b", &row->transform());
    Resize(*a, {40, 20});
    Resize(*b, {60, 20});
    row->SetActive(true);
    // No Step follows: Dirty itself must fit the row to 40 + 4 + 60 = 104 and place the children,
    // whose centres end up 20 + 4 + 30 = 54 apart.
    fitter->Dirty();
    EXPECT_FLOAT_EQ(Rect(*row).size().x, 104);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x - a->transform().localPosition().x, 20 + 4 + 30);
}

TEST_F(LayoutHelpersTest, ResizeTextContentTakesTheTextsPreferredHeightEveryFrame) {
    engine::GameObject* go = Dormant("label");
    Resize(*go, {120, 10});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(30);
    text->SetText("Coins");
    auto* resize = go->AddComponent<ResizeTextContent>();
    go->SetActive(true);
    Step();
    float oneLine = Rect(*go).size().y;
    EXPECT_FLOAT_EQ(oneLine, text->preferredHeight());
    EXPECT_EQ(resize->TxtStr, "Coins");
    // Only the text changes. The component picks it up in the next frame without being told and
    // copies it to TxtStr; as the width stays 120, the longer text wraps and the height grows.
    text->SetText("Coins and gems and more coins");
    Step();
    EXPECT_EQ(resize->TxtStr, "Coins and gems and more coins");
    EXPECT_GT(Rect(*go).size().y, oneLine * 1.5f);
    EXPECT_EQ(Rect(*go).size().x, 120);
}

TEST_F(LayoutHelpersTest, RotateLockKeepsTheWorldOrientationOfItsFirstRun) {
    engine::GameObject* parent = Make("turner");
    engine::GameObject* go = scene().CreateObject("lock", &parent->transform());
    go->transform().SetLocalEulerAngles({0, 0, 30});
    go->AddComponent<RotateLock>();
    // The first run stores the world orientation, here 30 degrees about z because the parent is
    // not turned yet. Once the parent turns by 45, the local rotation has to become -15 to keep
    // it.
    Step();
    engine::quat kept = go->transform().rotation();
    parent->transform().SetLocalEulerAngles({0, 0, 45});
    Step();
    EXPECT_NEAR(glm::dot(go->transform().rotation(), kept), 1, 1e-5f);
    parent->transform().SetLocalEulerAngles({10, 70, 0});
    Step();
    // A quaternion and its negative are the same rotation, and the compound turn may yield either,
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(go->transform().rotation(), kept)), 1, 1e-5f);
}

TEST_F(LayoutHelpersTest, LanguageVariantsFollowTheDeviceLanguage) {
    struct Case {
        const char* language;
        bool chinese;
    } cases[] = {{"zh_TW", true}, {"zh_CN", true}, {"zh", true}, {"ja_JP", false}, {"en_US", false}};
    auto material = std::make_shared<engine::Material>();
    // Declared before the textures, so at the end of the test the local texture pointers are
    // released first, while the render system and its backend still exist.
    engine::NullRenderer backend;
    engine::RenderSystem renders(backend);
    auto chineseSign = std::make_shared<engine::RenderTexture>(64, 32, false);
    auto otherSign = std::make_shared<engine::RenderTexture>(32, 16, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the components are switched on, since that is when they choose their variant.
        setenv("LANGUAGE", c.language, 1);

        engine::GameObject* label = Dormant("label");
        auto* text = label->AddComponent<engine::Text>();
        auto* multiText = label->AddComponent<MultiText>();
        multiText->CHNTxt = "金币";
        multiText->CHNFontSize = 44;
        multiText->ENTxt = "Coins";
        multiText->ENFontSize = 36;
        label->SetActive(true);
        EXPECT_EQ(text->text(), c.chinese ? "金币" : "Coins");
        EXPECT_EQ(text->fontSize(), c.chinese ? 44 : 36);

        engine::GameObject* icon = Dormant("icon");
        auto* image = icon->AddComponent<engine::Image>();
        auto* multiImg = icon->AddComponent<MultiImg>();
        multiImg->CHNSp = "coin";
        multiImg->ENSp = "pill";
        icon->SetActive(true);
        EXPECT_EQ(image->spriteName(), c.chinese ? "coin" : "pill");
        // The icon is given no size of its own here: it takes that of the chosen sprite, 128 x 128
        // for coin and 128 x 64 for pill.
        EXPECT_EQ(Rect(*icon).size(), c.chinese ? vec2(128, 128) : vec2(128, 64));

        engine::GameObject* sign = Make("sign");
        sign->SetActive(false);
        auto* renderer = sign->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        auto* multiTex = sign->AddComponent<MultiMatTexture>();
        multiTex->Param = "_SignTex";
        multiTex->CHNTex = chineseSign;
        multiTex->ENTex = otherSign;
        sign->SetActive(true);
        // With equal ids the next check would pass whichever texture was chosen.
        EXPECT_NE(chineseSign->id(), otherSign->id());
        EXPECT_EQ(renderer->material()->GetTexture("_SignTex"),
                  c.chinese ? chineseSign->id() : otherSign->id());
        EXPECT_EQ(material->GetTexture("_SignTex"), 0u);  // the shared asset is untouched

        multiText->CloseTip();
        EXPECT_FALSE(label->activeSelf());
        for (engine::GameObject* g : {label, icon, sign}) scene().DestroyImmediate(g);
    }
}

TEST_F(LayoutHelpersTest, LanguageVariantsWithoutTheirComponentAreLogged) {
    engine::LogCapture log;
    // These nodes are already on, so adding the component is enough to make it look for its target
    // and log the error, with no Step.
    MakeUi("a")->AddComponent<MultiText>();
    MakeUi("b")->AddComponent<MultiImg>();
    Make("c")->AddComponent<MultiMatTexture>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no text"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no image"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no renderer"), 1);
}

TEST_F(LayoutHelpersTest, TemplatesNameTheHelpersWithTheirBaseFieldsAndMethods) {
    // This is not a Chinese language, so the EN fields of MultiText and MultiMatTexture are the
    // ones applied below.
    setenv("LANGUAGE", "en_GB", 1);
    engine::NullRenderer backend;
    engine::RenderSystem renders(backend);
    // UiFixture's SetUp registers the UI and widget types; the template also names MeshRenderer,
    // so this call has to come before Build.
    engine::RegisterRenderComponents(engine().registry());
    engine::GameObject* root = Build("ui/Helpers", R"({"name":"Tip","components":[{"type":"RectTransform"},
        {"type":"ImageExt","sprite":"coin","color":[1,0,0,1]},
        {"type":"OurContentSizeFilter","horizontalFit":"PreferredSize"},
        {"type":"AutoHide","HideTime":2,"NeedDestroy":false},
        {"type":"FloatArrow"}],
      "children":[
        {"name":"Label","components":[{"type":"RectTransform"},
          {"type":"Text"},{"type":"MultiText","ENTxt":"Tip","ENFontSize":28}]},
        {"name":"Sign","components":[{"type":"MeshRenderer","materials":[{"shader":"Standard"}]},
          {"type":"MultiMatTexture","Param":"_SignTex","CHNTex":{"width":64,"height":32,"depth":false},
           "ENTex":{"width":32,"height":16,"depth":false}}]}]})");
    ASSERT_NE(root, nullptr);
    auto* image = root->GetComponent<engine::Image>();
    // A lookup by the base type Image returns the derived ImageExt, and the sprite given under the
    // derived type's name has reached the base class.
    ASSERT_NE(dynamic_cast<ImageExt*>(image), nullptr);
    EXPECT_EQ(image->spriteName(), "coin");
    EXPECT_EQ(root->GetComponent<OurContentSizeFilter>()->horizontalFit,
              engine::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(root->GetComponent<AutoHide>()->HideTime, 2);
    engine::Transform* sign = root->transform().Find("Sign");
    ASSERT_NE(sign, nullptr);
    auto* multiTex = sign->gameObject().GetComponent<MultiMatTexture>();
    ASSERT_TRUE(multiTex->CHNTex && multiTex->ENTex);
    EXPECT_EQ(glm::ivec2(multiTex->CHNTex->width(), multiTex->CHNTex->height()), glm::ivec2(64, 32));
    EXPECT_EQ(sign->gameObject().GetComponent<engine::MeshRenderer>()->material()->GetTexture("_SignTex"),
              multiTex->ENTex->id());
    engine::GameObject& label = root->transform().Find("Label")->gameObject();
    EXPECT_EQ(label.GetComponent<engine::Text>()->fontSize(), 28);
    // The result counts the components that took the call, and 1 means that MultiText alone did.
    EXPECT_EQ(engine::MethodRegistry::CallOnObject(label, "CloseTip"), 1);
    EXPECT_FALSE(label.activeSelf());
}

}  // namespace
}  // namespace ui
