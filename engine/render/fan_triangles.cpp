#include "engine/render/fan_triangles.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// How far (in the vertices' units) a rim point may lie inside the straight line of its neighbours and
// still count as on it: far below a pixel, far above float noise on hits along one wall.
constexpr float kSlack = 1e-4f;

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

class FanBuilder {
  public:
    FanBuilder(const std::vector<vec3>& vertices, uint32_t centre, std::vector<uint32_t>& out)
        : vertices_(vertices), centre_(centre), out_(out) {}

    void Build(uint32_t first, uint32_t last) {
        float sweep = 0;
        for (uint32_t k = first; k < last; ++k) sweep += Cross(At(k), At(k + 1));
        if (sweep == 0) return;  // every triangle is flat
        turn_ = sweep > 0 ? 1.0f : -1.0f;
        for (uint32_t i = first; i < last;) {
            uint32_t j = i + 1;
            while (j < last && Convex(j) && Cross(At(i), At(j + 1)) * turn_ > 0) ++j;
            if (Cross(At(i), At(j)) != 0) Triangle(centre_, i, j);
            Chords(i, j);
            i = j;
        }
    }

  private:
    // Rim point k relative to the centre, on the fan's plane.
    vec2 At(uint32_t k) const {
        const vec3 d = vertices_[k] - vertices_[centre_];
        return {d.x, d.z};
    }

    // Rim point k keeps the run convex: it turns the fan's way from its neighbours, or lies on their
    // line within the slack.
    bool Convex(uint32_t k) const {
        const vec2 a = At(k - 1), b = At(k), c = At(k + 1);
        return Cross(b - a, c - b) * turn_ >= -kSlack * glm::length(c - a);
    }

    // The convex region between the chord (a, b) and the rim from a to b.
    void Chords(uint32_t a, uint32_t b) {
        if (b - a < 2) return;
        const uint32_t m = a + (b - a) / 2;
        const vec2 pa = At(a), pm = At(m), pb = At(b);
        if (Cross(pm - pa, pb - pm) * turn_ > kSlack * glm::length(pb - pa)) Triangle(a, m, b);
        Chords(a, m);
        Chords(m, b);
    }

    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        out_.push_back(a);
        out_.push_back(b);
        out_.push_back(c);
    }

    const std::vector<vec3>& vertices_;
    uint32_t centre_;
    std::vector<uint32_t>& out_;
    float turn_ = 1;  // the sign of the rim's turn about the centre
};

}  // namespace

void AppendFanTriangles(const std::vector<vec3>& vertices, uint32_t centre, uint32_t first, uint32_t last,
                        std::vector<uint32_t>& out) {
    if (centre >= vertices.size() || last >= vertices.size() || first > last) {
        Log::Error("AppendFanTriangles: centre ", centre, " or rim ", first, "..", last, " outside the ",
                   vertices.size(), " vertices");
        return;
    }
    FanBuilder(vertices, centre, out).Build(first, last);
}

}  // namespace engine
