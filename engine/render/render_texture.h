#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/render/ui_draw_list.h"
#include "engine/scene/field_traits.h"

namespace engine {

// An off-screen colour target (with depth when asked) that cameras draw into and UI raw images show.
// The GPU texture is made on first use through the current RenderSystem and released with the object.
class RenderTexture {
  public:
    RenderTexture(int width, int height, bool depth);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    // A new texture with the settings of another.
    static std::shared_ptr<RenderTexture> CreateLike(const RenderTexture& other);

    int width() const { return width_; }
    int height() const { return height_; }
    bool depth() const { return depth_; }
    // The texture id (0 when no renderer is running).
    TextureId id() const;

  private:
    int width_, height_;
    bool depth_;
    mutable TextureId id_ = 0;
    mutable uint64_t owner_ = 0;  // serial of the RenderSystem that made the id
};

// {"width": 512, "height": 512, "depth": true}
template <>
struct FieldTraits<std::shared_ptr<RenderTexture>> {
    static Status Parse(const nlohmann::json& j, std::shared_ptr<RenderTexture>& out, FieldContext&);
};

}  // namespace engine
