/*
 * Checks the device helpers and the platform options without opening a browser or a window. The
 * device functions are static, so the URL opener and the model name are shared by the whole
 * process, as are the environment variables. Each test that changes one of them puts it back
 * before it ends.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log_capture.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

TEST(Device, LanguageFromTheEnvironmentInOrder) {
    using L = SystemLanguage;
    // LANGUAGE, LC_ALL and LC_MESSAGES each win over LANG. An empty LANGUAGE counts as unset, and
    // of a list such as "ja:en" the first entry decides. Languages without an expected value of
    // their own, English among them, come out as Other.
    struct Case {
        std::map<std::string, std::string> env;
        L expected;
    } cases[] = {
        {{{"LANG", "zh_CN.UTF-8"}}, L::ChineseSimplified},
        {{{"LANG", "zh_TW.UTF-8"}}, L::ChineseTraditional},
        {{{"LANG", "zh_HK"}}, L::ChineseTraditional},
        {{{"LANG", "zh-Hant"}}, L::ChineseTraditional},
        {{{"LANG", "zh"}}, L::Chinese},
        {{{"LANG", "ja_JP.UTF-8"}}, L::Japanese},
        {{{"LANG", "C"}}, L::Other},
        {{{"LANG", "POSIX"}}, L::Other},
        {{}, L::Other},
        {{{"LANGUAGE", "ja:en"}, {"LANG", "zh_CN"}}, L::Japanese},
        {{{"LANGUAGE", ""}, {"LC_ALL", "zh_SG"}, {"LANG", "en_US"}}, L::ChineseSimplified},
        {{{"LC_MESSAGES", "ja"}, {"LANG", "zh_CN"}}, L::Japanese},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "zh_CN"}}, L::Other},
    };
    for (const Case& c : cases) {
        // The lookup reads the case's map instead of the process environment, and returns null for
        // an absent name as getenv does.
        L got = Device::DetectLanguage([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(got, c.expected) << (c.env.empty() ? "empty" : c.env.begin()->second);
    }
    EXPECT_TRUE(Device::IsChinese(L::ChineseTraditional));
    EXPECT_FALSE(Device::IsChinese(L::Japanese));
}

TEST(Device, OpenUrlOnlyHttpAndHttps) {
    std::vector<std::string> opened;
    // The opener records the address instead of launching anything. It holds a reference to the
    // local vector, so it has to be removed before the test returns.
    Device::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    LogCapture log;
    EXPECT_TRUE(Device::OpenURL("https://example.org/a?b=c"));
    EXPECT_TRUE(Device::OpenURL("HTTP://example.org"));
    EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Device::OpenURL("javascript:alert(1)"));
    // An https scheme is not enough: this address is refused for what follows it.
    EXPECT_FALSE(Device::OpenURL("https://example.org/a b; rm -rf"));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    Device::SetUrlOpener(nullptr);
    // The slash is encoded too, so this suits one part of a URL, not a whole one. The é is two
    // UTF-8 bytes, C3 and A9, each escaped on its own.
    EXPECT_EQ(Device::PercentEncode("a b&c/é"), "a%20b%26c%2F%C3%A9");
}

TEST(Device, IdentityModelAndHaptics) {
    EXPECT_STRNE(Device::buildId(), "");
    EXPECT_STREQ(Device::productName(), "Shadowstep");
    EXPECT_EQ(Device::model(), "");
    Device::SetModel("Desk 1");
    EXPECT_EQ(Device::model(), "Desk 1");
    // Back to the empty model checked at the start, for whichever test runs next.
    Device::SetModel("");
    LogCapture log;
    Device::Haptic(HapticKind::Success);
    EXPECT_TRUE(log.Contains("haptic: success"));
}

TEST(PlatformOptions, ResolutionText) {
    glm::ivec2 r{0};
    EXPECT_TRUE(PlatformOptions::ParseResolution("720x1280", r));
    EXPECT_EQ(r, glm::ivec2(720, 1280));
    // The whole text must be two positive numbers around a single x; "0x100" is a width of zero.
    for (const char* bad : {"", "720", "x1280", "720x", "-1x5", "0x100", "12x34x5", "axb", "720 x 1280"})
        EXPECT_FALSE(PlatformOptions::ParseResolution(bad, r)) << bad;
}

TEST(Platform, NoDisplayNamesTheOptions) {
    const char* saved[3];
    const char* names[3] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::string keep[3];
    // The text is copied because the pointer from getenv may not survive unsetenv. Afterwards
    // saved[i] only tells whether the variable was set, so that an unset one is not restored as
    // empty.
    for (int i = 0; i < 3; ++i) {
        saved[i] = std::getenv(names[i]);
        if (saved[i]) keep[i] = saved[i];
        unsetenv(names[i]);
    }
    std::string error;
    auto p = Platform::Create(PlatformOptions{}, error);
    EXPECT_EQ(p, nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos);
    EXPECT_NE(error.find("--screenshot"), std::string::npos);
    for (int i = 0; i < 3; ++i)
        if (saved[i]) setenv(names[i], keep[i].c_str(), 1);

    // A screenshot path with the default frame count is refused, and the error names the missing
    // option.
    PlatformOptions shot;
    shot.screenshotPath = "x.png";
    EXPECT_EQ(Platform::Create(shot, error), nullptr);
    EXPECT_NE(error.find("--frames"), std::string::npos);
}

}  // namespace
}  // namespace engine
