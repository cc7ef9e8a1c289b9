/*
 * Describes an off-screen target by size and depth, and creates the backend texture only when its
 * id is first asked for. The id is remembered with the serial of the RenderSystem that made it,
 * which decides both when to create a new one and who may destroy it.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool depth)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth) {
    // Tests the arguments, as the members have already been clamped.
    if (width <= 0 || height <= 0)
        Log::Error("RenderTexture: size ", width, "x", height, " raised to at least 1");
}

RenderTexture::~RenderTexture() {
    RenderSystem* rs = RenderSystem::Current();
    // An id means something only to the backend that issued it, so under another system nothing is
    // destroyed.
    if (id_ && rs && rs->serial() == owner_) rs->backend().DestroyTexture(id_);
}

std::shared_ptr<RenderTexture> RenderTexture::CreateLike(const RenderTexture& other) {
    // Copies the description only; the new texture gets its own id and no pixels.
    return std::make_shared<RenderTexture>(other.width_, other.height_, other.depth_);
}

TextureId RenderTexture::id() const {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return 0;
    // A change of current system replaces the id on the next call.
    if (!id_ || owner_ != rs->serial()) {
        id_ = rs->backend().CreateRenderTexture(width_, height_, depth_);
        owner_ = rs->serial();
    }
    return id_;
}

Status FieldTraits<std::shared_ptr<RenderTexture>>::Parse(const nlohmann::json& j,
                                                          std::shared_ptr<RenderTexture>& out,
                                                          FieldContext&) {
    if (j.is_null()) {
        out.reset();
        return Status::Ok();
    }
    if (!j.is_object() || !j.contains("width") || !j.contains("height") || !j["width"].is_number_integer() ||
        !j["height"].is_number_integer())
        return Status::Error("render texture: expected {\"width\": int, \"height\": int}");
    int w = j["width"].get<int>(), h = j["height"].get<int>();
    // Refused here, whereas the constructor would raise the size to 1.
    if (w <= 0 || h <= 0) return Status::Error("render texture: size must be positive");
    bool depth = j.value("depth", true);
    out = std::make_shared<RenderTexture>(w, h, depth);
    return Status::Ok();
}

}  // namespace engine
