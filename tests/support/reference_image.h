#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace test {

// An RGBA8 image, top row first (the layout a renderer's read-back and PNG files use).
struct RgbaImage {
    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;

    bool empty() const { return size.x <= 0 || size.y <= 0 || rgba.size() < PixelCount() * 4; }
    size_t PixelCount() const { return static_cast<size_t>(size.x) * static_cast<size_t>(size.y); }
    glm::ivec3 At(int x, int y) const;
};

// How a drawn image is held against its committed reference. Both are shrunk by `downscale` (an
// area average) before comparing, so references stay small and single-pixel jitter of edges and
// glyphs washes out; a pixel differs when any channel is off by more than `tolerance`, and the
// comparison fails when more than `maxDifferingShare` of the pixels differ.
struct ReferenceCompare {
    int downscale = 4;
    int tolerance = 24;
    double maxDifferingShare = 0.01;
    // Where references live; empty means the source tree's tests/reference.
    std::string referenceFolder;
};

// Compares `actual` with tests/reference/<name>.png. On a mismatch (or a missing reference) writes
// <name>.actual.png and <name>.diff.png (differing pixels red over a dimmed copy) into the test
// output folder and names both in the failure. With SS_UPDATE_REFERENCES=1 in the environment the
// reference is rewritten from `actual` instead and the comparison passes.
::testing::AssertionResult MatchesReference(const RgbaImage& actual, const std::string& name,
                                            const ReferenceCompare& how = {});

// The colour at a logical point (origin bottom-left, as the UI places things) of an image drawn at
// `logicalSize`, averaged over a square of `radius` image pixels around it. Points off the image
// read as black.
glm::ivec3 SampleLogical(const RgbaImage& image, glm::vec2 logicalSize, glm::vec2 point, int radius = 1);

// Area-averaged shrink by an integer factor; an image smaller than the factor comes back empty.
RgbaImage Downscale(const RgbaImage& image, int factor);

// PNG files in and out; a file that cannot be read gives an empty image.
RgbaImage ReadPng(const std::string& path);
bool WritePng(const std::string& path, const RgbaImage& image);

// Where failing comparisons leave their images: SS_TEST_OUTPUT_DIR when set, else
// <build>/test-output.
std::string TestOutputFolder();

}  // namespace test
