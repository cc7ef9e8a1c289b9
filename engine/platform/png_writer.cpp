/*
 * Checks that the buffer holds a whole image, then has stb encode it; either failure comes back as
 * a Status naming the path.
 */
#include "engine/platform/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_UNUSED
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

Status WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The cast makes the product size_t. 1080 x 1920 needs 8294400 bytes; a longer buffer is
    // accepted.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return Status::Error("screenshot '" + path + "': no image to write");
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        return Status::Error("screenshot '" + path + "': could not write the file");
    return Status::Ok();
}

}  // namespace engine
