#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

class UiTextureSink;

// One named picture in the atlas. Sizes are pixels (1 pixel = 1 logical pixel at native size);
// border is left, bottom, right, top for sliced drawing; uv is u0, v0 (top), u1, v1 (bottom).
struct Sprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    vec4 border{0};
    vec4 uv{0, 0, 1, 1};
    vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// The sprites of every screen, drawn by our own code into one RGBA atlas at start-up: rounded
// panels and their shadow, pill buttons, bars, circles, arrows, coin, gem, lock, padlock, star,
// weapon silhouettes, question and exclamation marks, check, cross, a play mark, heart, gear and avatar.
// Shapes meant to be tinted are white; the coin and the gem carry their colours.
class SpriteAtlas {
  public:
    static SpriteAtlas& Instance();

    // Draws the atlas once; later calls do nothing.
    void Build();
    // Creates the atlas texture in `sink`.
    void Upload(UiTextureSink& sink);
    const Sprite* Find(std::string_view name) const;
    const std::vector<Sprite>& sprites() const { return sprites_; }
    TextureId texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

  private:
    std::vector<Sprite> sprites_;
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    TextureId texture_ = 0;
};

}  // namespace engine
