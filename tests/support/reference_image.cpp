/*
 * Shrinks a drawn image, holds it against a stored PNG pixel by pixel, and leaves pictures behind
 * when they disagree. MatchesReference drives the work: Downscale makes the small copy, then
 * either WritePng stores it as the new reference or ReadPng loads the old one, and DiffImage runs
 * only when too many pixels differ. An empty RgbaImage is the failure value between these steps,
 * so it is tested for before pixels are touched. SampleLogical stands apart and reads colours
 * through At.
 */
#include "tests/support/reference_image.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace test {

namespace fs = std::filesystem;

glm::ivec3 RgbaImage::At(int x, int y) const {
    // Coordinates off the image give black instead of failing, which lets SampleLogical run its
    // square over the border without clipping it.
    if (empty() || x < 0 || y < 0 || x >= size.x || y >= size.y) return glm::ivec3(0);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * size.x + x) * 4];
    return glm::ivec3(p[0], p[1], p[2]);
}

RgbaImage ReadPng(const std::string& path) {
    RgbaImage out;
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, so the size arithmetic below also fits grey and
    // RGB files; channels receives the file's own count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return out;
    out.size = {w, h};
    out.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return out;
}

bool WritePng(const std::string& path, const RgbaImage& image) {
    if (image.empty()) return false;
    std::error_code ec;
    if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
    return stbi_write_png(path.c_str(), image.size.x, image.size.y, 4, image.rgba.data(), image.size.x * 4) !=
           0;
}

RgbaImage Downscale(const RgbaImage& image, int factor) {
    if (image.empty() || factor <= 1) return image;
    RgbaImage out;
    // Integer division drops the remainder: 10 x 7 by 4 gives 2 x 1. The resize still spreads the
    // whole source over that, so each output pixel then covers 5 x 7 source pixels.
    const glm::ivec2 size = image.size / factor;
    if (size.x <= 0 || size.y <= 0) return out;
    out.size = size;
    out.rgba.resize(out.PixelCount() * 4);
    // Box filtering in linear-light-agnostic byte space: what matters is a stable, edge-softening
    // shrink, not a faithful one.
    const int ok = stbir_resize_uint8_generic(
        image.rgba.data(), image.size.x, image.size.y, image.size.x * 4, out.rgba.data(), size.x, size.y,
        size.x * 4, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    if (!ok) return RgbaImage{};
    return out;
}

glm::ivec3 SampleLogical(const RgbaImage& image, glm::vec2 logicalSize, glm::vec2 point, int radius) {
    if (image.empty() || logicalSize.x <= 0 || logicalSize.y <= 0) return glm::ivec3(0);
    const int cx = static_cast<int>(point.x * image.size.x / logicalSize.x);
    // Rows count from the top while logical y counts from the bottom, hence the flip. For a 200 x
    // 400 image of a 100 x 200 screen, point (50, 190) gives cx = 100 and cy = 400 - 1 - 380 = 19.
    const int cy = image.size.y - 1 - static_cast<int>(point.y * image.size.y / logicalSize.y);
    glm::ivec3 sum(0);
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            sum += image.At(x, y);
            ++n;
        }
    // Samples off the image still count in n and darken the result: radius 1 at the corner of a
    // white image has 4 of 9 samples inside, giving 1020 / 9 = 113. The radius must be zero or
    // more, or n stays zero.
    return sum / n;
}

std::string TestOutputFolder() {
    if (const char* d = std::getenv("SS_TEST_OUTPUT_DIR"); d && *d) return d;
    return (fs::path(SHADOWSTEP_BUILD_DIR) / "test-output").string();
}

namespace {

bool UpdateRequested() {
    const char* v = std::getenv("SS_UPDATE_REFERENCES");
    return v && std::string(v) == "1";
}

// Differing pixels in red over a dimmed grey copy of the actual image.
RgbaImage DiffImage(const RgbaImage& actual, const RgbaImage& reference, int tolerance) {
    // One index reads both images, so they must have the same size; MatchesReference checks that
    // before calling.
    RgbaImage diff;
    diff.size = actual.size;
    diff.rgba.resize(diff.PixelCount() * 4);
    for (size_t i = 0; i < diff.PixelCount(); ++i) {
        const uint8_t* a = &actual.rgba[i * 4];
        const uint8_t* r = &reference.rgba[i * 4];
        uint8_t* d = &diff.rgba[i * 4];
        // Dividing the sum by 9 gives a third of the mean brightness: (40, 80, 120) becomes 26 and
        // white becomes 85, dim enough for the red to stand out.
        const int grey = (a[0] + a[1] + a[2]) / 9;
        bool differs = false;
        for (int c = 0; c < 3; ++c) differs |= std::abs(a[c] - r[c]) > tolerance;
        d[0] = differs ? 255 : static_cast<uint8_t>(grey);
        d[1] = differs ? 0 : static_cast<uint8_t>(grey);
        d[2] = differs ? 0 : static_cast<uint8_t>(grey);
        d[3] = 255;
    }
    return diff;
}

}  // namespace

::testing::AssertionResult MatchesReference(const RgbaImage& actual, const std::string& name,
                                            const ReferenceCompare& how) {
    const fs::path folder = how.referenceFolder.empty()
                                ? fs::path(SHADOWSTEP_SOURCE_DIR) / "tests" / "reference"
                                : fs::path(how.referenceFolder);
    const fs::path referencePath = folder / (name + ".png");
    RgbaImage small = Downscale(actual, how.downscale);
    if (small.empty()) return ::testing::AssertionFailure() << name << ": no image to compare";
    // Alpha is whatever the renderer leaves in the back buffer; only colour is compared and kept.
    for (size_t i = 0; i < small.PixelCount(); ++i) small.rgba[i * 4 + 3] = 255;

    // Handled before the reference is read, so an update can also create one that does not exist
    // yet.
    if (UpdateRequested()) {
        if (!WritePng(referencePath.string(), small))
            return ::testing::AssertionFailure() << name << ": could not write " << referencePath;
        std::cout << "reference updated: " << referencePath.string() << "\n";
        return ::testing::AssertionSuccess();
    }

    const fs::path out = fs::path(TestOutputFolder());
    const std::string actualPath = (out / (name + ".actual.png")).string();
    const std::string diffPath = (out / (name + ".diff.png")).string();
    const RgbaImage reference = ReadPng(referencePath.string());
    auto fail = [&](const std::string& why, const RgbaImage* diff) {
        WritePng(actualPath, small);
        std::ostringstream s;
        s << name << ": " << why << "\n  actual: " << actualPath;
        if (diff && WritePng(diffPath, *diff)) s << "\n  diff:   " << diffPath;
        s << "\n  reference: " << referencePath.string()
          << "\n  (a meant change: rerun with SS_UPDATE_REFERENCES=1 and commit the new reference)";
        return ::testing::AssertionFailure() << s.str();
    };
    if (reference.empty()) return fail("no reference image could be read", nullptr);
    if (reference.size != small.size) {
        std::ostringstream s;
        s << "size " << small.size.x << "x" << small.size.y << " differs from the reference's "
          << reference.size.x << "x" << reference.size.y;
        // No diff image here, because pixels of differently sized images do not pair up.
        return fail(s.str(), nullptr);
    }
    size_t differing = 0;
    for (size_t i = 0; i < small.PixelCount(); ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(small.rgba[i * 4 + c] - reference.rgba[i * 4 + c]) > how.tolerance) {
                // A pixel counts once however many of its channels are off, which keeps the share
                // between 0 and 1.
                ++differing;
                break;
            }
    const double share = static_cast<double>(differing) / static_cast<double>(small.PixelCount());
    // Strictly greater, like the tolerance test above: with a limit of 0.01, 100 of 10000 pixels
    // pass and 101 fail.
    if (share > how.maxDifferingShare) {
        std::ostringstream s;
        s << differing << " of " << small.PixelCount() << " pixels (" << share * 100.0
          << "%) differ by more than " << how.tolerance << ", over the allowed "
          << how.maxDifferingShare * 100.0 << "%";
        const RgbaImage diff = DiffImage(small, reference, how.tolerance);
        return fail(s.str(), &diff);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace test
