/*
 * Checks how a language is chosen and how texts, fonts, pictures and objects follow it. The device
 * language, or DebugLang while IsDebug is set, becomes an index: 0 for Chinese, 2 for Japanese, 1
 * for everything else. LanguageConfig uses that index to pick strings and fonts, and the
 * LangObject, LangText and LangImage components apply it to their objects during a frame. The
 * config instance, the language override and the LANGUAGE variable outlive a single test, so the
 * fixture resets them.
 */
#include "game/language_config.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/device_language.h"
#include "game/lang_image.h"
#include "game/lang_object.h"
#include "game/lang_text.h"
#include "tests/game/game_world.h"

namespace {

using game::DeviceLanguage;
using game::LanguageConfig;

class LocalisationTest : public ::testing::Test {
  protected:
    // Forgetting the instance before the test as well as after it keeps IsDebug or DebugLang, set
    // elsewhere on the shared config, from leaking in.
    void SetUp() override { LanguageConfig::Forget(); }
    // Runs before world_ is destroyed. The override and the variable must both go, or the next
    // test would start in the language this one chose.
    void TearDown() override {
        DeviceLanguage::Override(std::nullopt);
        LanguageConfig::Forget();
        unsetenv("LANGUAGE");
    }
    test::GameWorld world_;
};

TEST_F(LocalisationTest, TheDeviceLanguageChoosesTheIndex) {
    LanguageConfig* cfg = LanguageConfig::Instance();
    ASSERT_NE(cfg, nullptr);
    for (auto [lang, index] : std::vector<std::pair<const char*, int>>{
             {"zh_TW.UTF-8", 0}, {"zh_CN", 0}, {"ja_JP.UTF-8", 2}, {"fr_FR", 1}, {"en_US", 1}, {"C", 1}}) {
        // The same cfg answers differently after each change, so the index is worked out on each
        // call and not fixed when the config is loaded.
        setenv("LANGUAGE", lang, 1);
        EXPECT_EQ(cfg->LangIndex(), index) << lang;
    }
    cfg->IsDebug = true;
    cfg->DebugLang = LanguageConfig::LanguageType::Japanese;
    // The device now says English, so the Japanese string can only come from the debug setting,
    // which takes precedence.
    setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(cfg->GetLang("Restart"), "リスタート");
    cfg->IsDebug = false;
}

TEST_F(LocalisationTest, MissingKeysStringsAndFontsFallBack) {
    // Key A appears twice and the first entry has to win. Its two strings, the empty list of B and
    // the two fonts are all too short for the Japanese index 2.
    auto cfg = LanguageConfig::FromJson(
        engine::Json::parse(
            R"({"TMPFonts":["zh","en"],"Items":[{"Key":"A","LangStr":["a0","a1"]},{"Key":"B","LangStr":[]},{"Key":"A","LangStr":["x","x"]}]})"),
        "test");
    DeviceLanguage::Override(DeviceLanguage::Kind::Japanese);
    // Starts after parsing, so only errors logged by the lookups below are counted.
    engine::LogCapture log;
    // Index 2 is past the end of two strings, so the last one, a1, is used. With no string to fall
    // back on, as for B or an unknown key, the key itself is returned.
    EXPECT_EQ(cfg->GetLang("A"), "a1");
    EXPECT_EQ(cfg->GetLang("Unknown"), "Unknown");
    EXPECT_EQ(cfg->GetLang("B"), "B");
    EXPECT_EQ(cfg->TMPFont(), "en");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    DeviceLanguage::Override(DeviceLanguage::Kind::Chinese);
    EXPECT_EQ(cfg->GetLang("A"), "a0");
}

TEST_F(LocalisationTest, TheShippedAssetHoldsEveryKeyInThreeLanguages) {
    LanguageConfig* cfg = LanguageConfig::Instance();
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->TMPFonts.size(), 3u);
    ASSERT_FALSE(cfg->Items.empty());
    for (const auto& item : cfg->Items) {
        // Three strings per item cover the indices 0 to 2, so the shipped texts never need the
        // fallback to the last string.
        ASSERT_EQ(item.LangStr.size(), 3u) << item.Key;
        for (const auto& s : item.LangStr) EXPECT_FALSE(s.empty()) << item.Key;
    }
}

TEST_F(LocalisationTest, LangObjectShowsOnlyTheCurrentLanguagesObject) {
    DeviceLanguage::Override(DeviceLanguage::Kind::Japanese);
    engine::GameObject* root = engine::CreateGameObject("root");
    auto* a = engine::CreateGameObject("zh", &root->transform());
    auto* b = engine::CreateGameObject("en", &root->transform());
    auto* lo = root->AddComponent<game::LangObject>();
    // Japanese has index 2 and the list holds only 0 and 1. Unlike strings and pictures, objects
    // have no fallback to the last entry, so both end up hidden.
    lo->mLangObjects = {a, b};
    world_.Frame();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(LocalisationTest, LangTextSetsTheFontAndStringOfTheLanguage) {
    LanguageConfig* cfg = LanguageConfig::Instance();
    ASSERT_NE(cfg, nullptr);
    struct Case {
        std::optional<LanguageConfig::LanguageType> debug;  // IsDebug with this language
        DeviceLanguage::Kind device;
        const char* key;
        const char* text;
        const char* font;
    };
    // The third case sets Japanese through the debug fields while the device says Other. The
    // fourth shows that a missing key still gets the font of the current language.
    for (Case c : {Case{std::nullopt, DeviceLanguage::Kind::Other, "Restart", "Restart", "Default"},
                   Case{std::nullopt, DeviceLanguage::Kind::Chinese, "Restart", "重新开始", "CJK"},
                   Case{LanguageConfig::LanguageType::Japanese, DeviceLanguage::Kind::Other, "Restart",
                        "リスタート", "CJK"},
                   Case{std::nullopt, DeviceLanguage::Kind::Other, "NoSuchKey", "NoSuchKey", "Default"}}) {
        cfg->IsDebug = c.debug.has_value();
        if (c.debug) cfg->DebugLang = *c.debug;
        // Has to be set again in each round, because the end of the previous round leaves the
        // override on Japanese.
        DeviceLanguage::Override(c.device);
        engine::GameObject* go =
            world_.engine().scene().CreateObject("label", std::make_unique<engine::RectTransform>(), nullptr);
        auto* text = go->AddComponent<engine::Text>();
        // The key is filled in before the first frame, since that frame is when the component
        // reads it, and it does so only once.
        go->AddComponent<game::LangText>()->Key = c.key;
        world_.Frame();
        EXPECT_EQ(text->text(), c.text) << c.key;
        EXPECT_EQ(text->font(), c.font) << c.key;
        // Acts once: a later change of language reaches only components that come to life afterwards.
        DeviceLanguage::Override(DeviceLanguage::Kind::Japanese);
        world_.Frame();
        EXPECT_EQ(text->text(), c.text) << c.key;
        engine::Destroy(go);
    }
    cfg->IsDebug = false;
}

TEST_F(LocalisationTest, LangImageShowsThePictureOfTheLanguageOrTheLastOne) {
    DeviceLanguage::Override(DeviceLanguage::Kind::Japanese);
    struct Case {
        std::vector<std::string> sprites;
        const char* shown;
        engine::vec2 size;
    };
    // Japanese asks for index 2: the list of two falls back to its last entry, the list of three
    // has an exact match, and the list of one shows its only sprite. The rect must also take on
    // the size that belongs to the chosen sprite.
    for (const Case& c :
         {Case{{"knife", "rifle"}, "rifle", {256, 96}}, Case{{"knife", "rifle", "gun"}, "gun", {128, 128}},
          Case{{"knife"}, "knife", {128, 64}}}) {
        engine::GameObject* go =
            world_.engine().scene().CreateObject("flag", std::make_unique<engine::RectTransform>(), nullptr);
        auto* image = go->AddComponent<engine::Image>();
        go->AddComponent<game::LangImage>()->mSpriteLang = c.sprites;
        world_.Frame();
        EXPECT_EQ(image->spriteName(), c.shown);
        EXPECT_EQ(static_cast<engine::RectTransform&>(go->transform()).rect().size(), c.size) << c.shown;
    }
    engine::GameObject* empty =
        world_.engine().scene().CreateObject("empty", std::make_unique<engine::RectTransform>(), nullptr);
    empty->AddComponent<engine::Image>();
    empty->AddComponent<game::LangImage>();
    // The capture starts after the component is added, so the error counted has to come from the
    // frame.
    engine::LogCapture log;
    world_.Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "mSpriteLang is empty"), 1);
}

}  // namespace
