/*
 * Collects coloured, textured vertices and the triangle indices that point at them. Quad builds on
 * Add and Triangle, so the indices it writes are ones Add has just returned.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

// Geometry of one graphic in its local space, filled by Graphic::Populate.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t Add(vec2 p, vec2 uv, const Color& c) {
        // Clamping first makes out-of-range colours saturate; adding 0.5 rounds, so 0.5 becomes
        // 128.
        auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        vertices.push_back({p.x, p.y, uv.x, uv.y, b(c.r), b(c.g), b(c.b), b(c.a)});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners bottom-left, top-left, top-right, bottom-right.
    void Quad(vec2 min, vec2 max, vec2 uvMin, vec2 uvMax, const Color& c) {
        // The bottom corners take uvMax.y, since v = 0 is the top row of a texture.
        uint32_t a = Add(min, {uvMin.x, uvMax.y}, c);
        uint32_t b = Add({min.x, max.y}, {uvMin.x, uvMin.y}, c);
        uint32_t d = Add(max, {uvMax.x, uvMin.y}, c);
        uint32_t e = Add({max.x, min.y}, {uvMax.x, uvMax.y}, c);
        Triangle(a, b, d);
        Triangle(a, d, e);
    }
};

}  // namespace engine
