#include "engine/ui/sprite_atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

bool PowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Every sprite lies inside the atlas, 2 texels clear of its edges and of every other sprite (so that
// filtering never bleeds), and neither side of the atlas is a power of two, like the texts' textures,
// so that the UI draws sprites and texts through one pipeline on a software rasteriser.
TEST(SpriteAtlas, SpritesLieApartInsideAnAtlasWhoseSidesAreNotPowersOfTwo) {
    SpriteAtlas& atlas = SpriteAtlas::Instance();
    atlas.Build();
    EXPECT_FALSE(PowerOfTwo(atlas.width())) << atlas.width();
    EXPECT_FALSE(PowerOfTwo(atlas.height())) << atlas.height();
    const std::vector<Sprite>& sprites = atlas.sprites();
    ASSERT_FALSE(sprites.empty());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& a = sprites[i];
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.x, 2);
        EXPECT_GE(a.y, 2);
        EXPECT_LE(a.x + a.width + 2, atlas.width());
        EXPECT_LE(a.y + a.height + 2, atlas.height());
        EXPECT_FLOAT_EQ(a.uv.x * atlas.width(), a.x);
        EXPECT_FLOAT_EQ(a.uv.w * atlas.height(), a.y + a.height);
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            const Sprite& b = sprites[j];
            const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                               a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y;
            EXPECT_TRUE(apart) << "overlaps " << b.name;
        }
    }
}

}  // namespace
}  // namespace engine
