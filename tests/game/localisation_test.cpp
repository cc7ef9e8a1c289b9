#include "game/language_config.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "game/device_language.h"
#include "game/lang_object.h"
#include "tests/game/game_world.h"

namespace {

using game::DeviceLanguage;
using game::LanguageConfig;

class LocalisationTest : public ::testing::Test {
  protected:
    void SetUp() override { LanguageConfig::Forget(); }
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
        setenv("LANGUAGE", lang, 1);
        EXPECT_EQ(cfg->LangIndex(), index) << lang;
    }
    cfg->IsDebug = true;
    cfg->DebugLang = LanguageConfig::LanguageType::Japanese;
    setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(cfg->GetLang("Restart"), "リスタート");
    cfg->IsDebug = false;
}

TEST_F(LocalisationTest, MissingKeysStringsAndFontsFallBack) {
    auto cfg = LanguageConfig::FromJson(
        engine::Json::parse(
            R"({"TMPFonts":["zh","en"],"Items":[{"Key":"A","LangStr":["a0","a1"]},{"Key":"B","LangStr":[]},{"Key":"A","LangStr":["x","x"]}]})"),
        "test");
    DeviceLanguage::Override(DeviceLanguage::Kind::Japanese);
    engine::LogCapture log;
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
    lo->mLangObjects = {a, b};
    world_.Frame();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

}  // namespace
