/*
 * Checks the comparison against a stored reference, the rewriting of that reference, and the
 * reading of colours at logical points. The ReferenceImage cases share a fixture that stores a
 * solid 100 x 100 reference named shot and points both the reference and the output folder at
 * temporary ones. They draw synthetic images with Filled and Paint, call MatchesReference, and
 * then look at the result and at the files left behind. The SampleLogical case needs no files and
 * so no fixture.
 */
#include "tests/support/reference_image.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

test::RgbaImage Filled(glm::ivec2 size, glm::ivec3 c) {
    test::RgbaImage im;
    im.size = size;
    im.rgba.resize(im.PixelCount() * 4);
    for (size_t i = 0; i < im.PixelCount(); ++i) {
        im.rgba[i * 4 + 0] = static_cast<uint8_t>(c.r);
        im.rgba[i * 4 + 1] = static_cast<uint8_t>(c.g);
        im.rgba[i * 4 + 2] = static_cast<uint8_t>(c.b);
        im.rgba[i * 4 + 3] = 255;
    }
    return im;
}

// Paints a block of whole reference pixels (the factor-4 cells the comparison sees).
void Paint(test::RgbaImage& im, glm::ivec2 from, glm::ivec2 to, glm::ivec3 c) {
    // The upper bounds are exclusive and nothing is clipped, so the block must lie inside the
    // image. Coordinates are image pixels; a caller thinking in compared cells multiplies by 4
    // first.
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            uint8_t* p = &im.rgba[(static_cast<size_t>(y) * im.size.x + x) * 4];
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
        }
}

class ReferenceImage : public ::testing::Test {
  protected:
    void SetUp() override {
        // Environment variables belong to the whole process. A value inherited from the shell
        // would make MatchesReference rewrite references and pass, so the failing cases would no
        // longer fail.
        unsetenv("SS_UPDATE_REFERENCES");
        setenv("SS_TEST_OUTPUT_DIR", output_.path().c_str(), 1);
        how_.referenceFolder = references_.path().string();
        // 400 x 400 drawn, 100 x 100 compared: 10000 pixels, 1 % is 100 of them.
        ASSERT_TRUE(test::WritePng((references_ / "shot.png").string(),
                                   test::Downscale(Filled({400, 400}, {40, 80, 120}), 4)));
    }
    void TearDown() override {
        unsetenv("SS_TEST_OUTPUT_DIR");
        unsetenv("SS_UPDATE_REFERENCES");
    }
    bool Written(const std::string& suffix) const { return fs::exists(output_ / ("shot" + suffix)); }

    // gtest builds a new fixture for each test, so these folders are new too, and the test that
    // overwrites shot.png does not disturb the others.
    test::TempFolder references_, output_;
    test::ReferenceCompare how_;
};

TEST_F(ReferenceImage, PassesWithinToleranceAndShareAndFailsBeyondEitherLeavingActualAndDiff) {
    struct Case {
        const char* what;
        glm::ivec3 block;
        glm::ivec2 blockCells;  // block size in compared pixels
        bool passes;
    } cases[] = {
        {"the same image", {40, 80, 120}, {0, 0}, true},
        {"every pixel off by the tolerance", {64, 104, 144}, {100, 100}, true},
        {"every pixel off by one more than the tolerance", {65, 80, 120}, {100, 100}, false},
        {"100 pixels far off: exactly the allowed share", {255, 0, 0}, {10, 10}, true},
        {"110 pixels far off: over the allowed share", {255, 0, 0}, {10, 11}, false},
    };
    // With the default tolerance of 24, red 64 against 40 is off by exactly 24 and passes, while
    // 65 is off by 25 and fails on that one channel. Blocks of 10 x 10 and 10 x 11 cells are 1 %
    // and 1.1 % of the 10000 compared pixels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Images left by an earlier failing case would otherwise satisfy or break the Written
        // checks of this one.
        fs::remove_all(output_.path());
        fs::create_directories(output_.path());
        test::RgbaImage im = Filled({400, 400}, {40, 80, 120});
        // Scaling by 4 lines the block up with the averaged cells, so no compared pixel mixes
        // block and background: 10 x 11 cells become 40 x 44 image pixels.
        Paint(im, {0, 0}, c.blockCells * 4, c.block);
        const ::testing::AssertionResult r = test::MatchesReference(im, "shot", how_);
        EXPECT_EQ(static_cast<bool>(r), c.passes) << r.message();
        EXPECT_EQ(Written(".actual.png"), !c.passes);
        EXPECT_EQ(Written(".diff.png"), !c.passes);
        if (!c.passes) {
            EXPECT_NE(std::string(r.message()).find((output_ / "shot.diff.png").string()), std::string::npos)
                << "the failure names the diff image";
            const test::RgbaImage diff = test::ReadPng((output_ / "shot.diff.png").string());
            ASSERT_EQ(diff.size, glm::ivec2(100, 100));
            EXPECT_EQ(diff.At(0, 0), glm::ivec3(255, 0, 0)) << "a differing pixel is red";
            // A block covering all 100 columns leaves no matching pixel at the far corner to look
            // at.
            if (c.blockCells.x < 100) {
                EXPECT_NE(diff.At(99, 99), glm::ivec3(255, 0, 0)) << "a matching pixel is not";
            }
        }
    }
}

TEST_F(ReferenceImage, AMissingOrDifferentlySizedReferenceFailsAndShowsTheActualImage) {
    const auto missing = test::MatchesReference(Filled({400, 400}, {0, 0, 0}), "absent", how_);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(fs::exists(output_ / "absent.actual.png"));
    // 400 x 480 shrinks by 4 to 100 x 120, the size the message must name.
    const auto sized = test::MatchesReference(Filled({400, 480}, {40, 80, 120}), "shot", how_);
    EXPECT_FALSE(sized);
    EXPECT_NE(std::string(sized.message()).find("100x120"), std::string::npos) << sized.message();
    EXPECT_TRUE(Written(".actual.png"));
}

TEST_F(ReferenceImage, UpdatingRewritesTheReferenceFromTheActualImage) {
    setenv("SS_UPDATE_REFERENCES", "1", 1);
    EXPECT_TRUE(test::MatchesReference(Filled({400, 400}, {200, 10, 10}), "shot", how_));
    // The nested folder does not exist yet, so this also covers WritePng making the parent folders
    // of a name that holds a slash.
    EXPECT_TRUE(test::MatchesReference(Filled({80, 40}, {1, 2, 3}), "nested/new", how_));
    unsetenv("SS_UPDATE_REFERENCES");
    const test::RgbaImage stored = test::ReadPng((references_ / "shot.png").string());
    ASSERT_EQ(stored.size, glm::ivec2(100, 100));
    EXPECT_EQ(stored.At(50, 50), glm::ivec3(200, 10, 10));
    // With the variable unset these are real comparisons, so they pass only if the update stored
    // matching files.
    EXPECT_TRUE(test::MatchesReference(Filled({400, 400}, {200, 10, 10}), "shot", how_));
    EXPECT_TRUE(test::MatchesReference(Filled({80, 40}, {1, 2, 3}), "nested/new", how_));
}

TEST(SampleLogical, ReadsLogicalPointsFromTheBottomLeftOfAnImageOfAnyScale) {
    // A 200 x 400 image of a 100 x 200 logical screen: the top quarter red, the rest blue.
    test::RgbaImage im = Filled({200, 400}, {0, 0, 255});
    // Rows 0 to 99 turn red. Logical (99, 148) maps to row 400 - 1 - 296 = 103, just past them.
    Paint(im, {0, 0}, {200, 100}, {255, 0, 0});
    struct Case {
        glm::vec2 at;
        glm::ivec3 colour;
    } cases[] = {
        {{50, 190}, {255, 0, 0}},  // near the top
        {{50, 10}, {0, 0, 255}},   // near the bottom
        {{99, 148}, {0, 0, 255}},  // just under the red band
        {{-5, 10}, {0, 0, 0}},     // off the image
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::SampleLogical(im, {100, 200}, c.at, 0), c.colour) << c.at.x << "," << c.at.y;
    EXPECT_EQ(test::SampleLogical(test::RgbaImage{}, {100, 200}, {1, 1}), glm::ivec3(0));
}

}  // namespace
