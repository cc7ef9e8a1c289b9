// The keyboard reaches the platform's text listeners: typed text as UTF-8 and the editing keys, on a
// real SDL event queue (the offscreen driver).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace {

// The event starts zeroed and the copy stops one byte short of the buffer, so the text stays
// terminated even when it is cut. SDL copies the event into its queue, so a local one will do.
void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST(Keyboard, TypedTextAndEditingKeysReachTheListeners) {
    engine::PlatformOptions o;
    o.screenshotPath = (std::filesystem::temp_directory_path() / "shadowstep-keyboard-test.png").string();
    // A screenshot run needs a frame count; 1 << 20 is 1048576, far more than the single pump
    // below can use up.
    o.frames = 1 << 20;
    o.logical = {64, 64};
    std::string error;
    auto platform = engine::Platform::Create(o, error);
    ASSERT_TRUE(platform) << error;
    std::string typed;
    std::vector<engine::Platform::EditKey> keys;
    platform->SetTextListeners([&](const std::string& t) { typed += t; },
                               [&](engine::Platform::EditKey k) { keys.push_back(k); });
    PushText("Ad");
    PushText("\xc3\xa9");  // é
    // Five keys go in and four come out: the letter is no editing key, and the keypad's Enter is
    // reported as Return.
    for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_a, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE}) PushKey(k);
    ASSERT_TRUE(platform->PumpEvents());
    EXPECT_EQ(typed, "Ad\xc3\xa9");
    using K = engine::Platform::EditKey;
    EXPECT_EQ(keys, (std::vector<K>{K::Backspace, K::Return, K::Return, K::Escape}));
}

}  // namespace
