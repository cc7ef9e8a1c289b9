/*
 * Builds the primitive meshes in code and hands out shared copies by type or name. The builders
 * feed triangles to FlatBuilder, which fixes winding and normals, and Finish turns the result into
 * a Mesh. Get caches one mesh per type, Find reaches it through Parse, and CoarseOf recognises
 * those cached meshes by address to offer a version with fewer segments.
 */
#include "engine/render/primitives.h"

#include <array>

namespace engine {
namespace {

constexpr int kSegments = 12;
constexpr int kRings = 8;
// The coarse versions of the rounded primitives, for drawing them small.
constexpr int kCoarseSegments = 8;
// Ring counts must stay even, because BuildRounded places the equator at bands / 2.
constexpr int kCoarseRings = 6;

// Unshared vertices, face normals; each triangle is wound to face `outward`.
struct FlatBuilder {
    // Positions, normals and UVs grow in step, so one index addresses all three.
    std::vector<vec3> v, n;
    std::vector<vec2> uv;
    std::vector<uint32_t> idx;

    // Corners may come in either order. For a (0,0,0), b (1,0,0), c (0,0,1) and an upward outward,
    // the cross product is (0,-1,0), so b and c are swapped along with their UVs and the normal is
    // negated.
    void Tri(vec3 a, vec3 b, vec3 c, vec2 ua, vec2 ub, vec2 uc, vec3 outward) {
        vec3 fn = glm::cross(b - a, c - a);
        if (glm::dot(fn, outward) < 0) {
            std::swap(b, c);
            std::swap(ub, uc);
            fn = -fn;
        }
        float len = glm::length(fn);
        // A triangle with almost no area has no usable normal, so it is dropped before the
        // division.
        if (len < 1e-9f) return;
        fn /= len;
        uint32_t base = static_cast<uint32_t>(v.size());
        v.insert(v.end(), {a, b, c});
        n.insert(n.end(), {fn, fn, fn});
        uv.insert(uv.end(), {ua, ub, uc});
        idx.insert(idx.end(), {base, base + 1, base + 2});
    }
    // Corners must run in order around the rim, since the split follows the a to c diagonal.
    void Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec2 ua, vec2 ub, vec2 uc, vec2 ud, vec3 outward) {
        Tri(a, b, c, ua, ub, uc, outward);
        Tri(a, c, d, ua, uc, ud, outward);
    }
    // The arrays are moved into the mesh, so a builder serves for one mesh only.
    std::unique_ptr<Mesh> Finish(const char* name) {
        auto m = std::make_unique<Mesh>();
        m->name = name;
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(idx));
        return m;
    }
};

std::unique_ptr<Mesh> BuildBox() {
    FlatBuilder b;
    for (int axis = 0; axis < 3; ++axis) {
        for (float s : {-1.0f, 1.0f}) {
            vec3 nrm(0);
            nrm[axis] = s;
            vec3 u(0), w(0);
            // The remainder wraps to the other two axes: for axis 2, u lies along X and w along Y.
            // With the centre half a unit out, the box spans -0.5 to 0.5 on each axis.
            u[(axis + 1) % 3] = 0.5f;
            w[(axis + 2) % 3] = 0.5f;
            vec3 c = nrm * 0.5f;
            b.Quad(c - u - w, c + u - w, c + u + w, c - u + w, {0, 0}, {1, 0}, {1, 1}, {0, 1}, nrm);
        }
    }
    return b.Finish("Box");
}

// A ring-and-segment solid: a sphere (halfHeight 0) or a capsule (hemispheres apart by 2 * halfHeight).
// `bands` (even) bands from pole to pole, `segments` round.
std::unique_ptr<Mesh> BuildRounded(float halfHeight, const char* name, int segments, int bands) {
    FlatBuilder b;
    const float r = 0.5f;
    // With 8 bands a capsule has 9: ring 4 is the equator of the upper hemisphere, and ring 5 maps
    // back to latitude index 4 but sits at -halfHeight.
    int rings = bands + (halfHeight > 0 ? 1 : 0);  // a capsule adds the straight band between hemispheres
    auto point = [&](int ring, int seg) {
        // Rings 0..bands/2 are the upper hemisphere; a capsule repeats the equator one band lower.
        int latIndex = ring;
        float yOff = halfHeight;
        if (halfHeight > 0 && ring > bands / 2) {
            latIndex = ring - 1;
            yOff = -halfHeight;
        }
        // Latitude runs from +90 degrees at index 0 to -90 at index bands, in steps of 22.5
        // degrees for 8 bands.
        float lat = kPi * 0.5f - kPi * static_cast<float>(latIndex) / bands;
        float lon = 2 * kPi * static_cast<float>(seg) / segments;
        return vec3(r * std::cos(lat) * std::cos(lon), r * std::sin(lat) + yOff,
                    r * std::cos(lat) * std::sin(lon));
    };
    auto uvOf = [&](int ring, int seg) {
        // The last segment edge coincides with the first in position but has u = 1 instead of 0,
        // so the texture does not run backwards across the seam.
        return vec2(static_cast<float>(seg) / segments, 1.0f - static_cast<float>(ring) / rings);
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < segments; ++seg) {
            vec3 a = point(ring, seg), bb = point(ring, seg + 1), c = point(ring + 1, seg + 1),
                 d = point(ring + 1, seg);
            vec3 centre = (a + bb + c + d) * 0.25f;
            // Subtracts the nearest point on the central line between the hemisphere centres. That
            // gives a horizontal direction on a capsule's straight band and the centre itself on a
            // sphere.
            vec3 outward = centre - vec3(0, glm::clamp(centre.y, -halfHeight, halfHeight), 0);
            vec2 ua = uvOf(ring, seg), ub = uvOf(ring, seg + 1), uc = uvOf(ring + 1, seg + 1),
                 ud = uvOf(ring + 1, seg);
            // At a pole two of the four corners coincide, so a single triangle covers the patch.
            if (ring == 0)
                b.Tri(a, c, d, ua, uc, ud, outward);
            else if (ring == rings - 1)
                b.Tri(a, bb, c, ua, ub, uc, outward);
            else
                b.Quad(a, bb, c, d, ua, ub, uc, ud, outward);
        }
    }
    return b.Finish(name);
}

std::unique_ptr<Mesh> BuildCylinder(int segments, const char* name) {
    FlatBuilder b;
    // Radius 0.5 and half height 1, so the cylinder is 1 across and 2 tall.
    const float r = 0.5f, h = 1.0f;
    auto at = [&](int seg, float y) {
        float lon = 2 * kPi * static_cast<float>(seg) / segments;
        return vec3(r * std::cos(lon), y, r * std::sin(lon));
    };
    for (int seg = 0; seg < segments; ++seg) {
        vec3 a = at(seg, -h), bb = at(seg + 1, -h), c = at(seg + 1, h), d = at(seg, h);
        float u0 = static_cast<float>(seg) / segments, u1 = static_cast<float>(seg + 1) / segments;
        // The midpoint of the bottom edge, with its height removed below, points straight out from
        // the axis and so orients the side face.
        vec3 mid = (a + bb) * 0.5f;
        b.Quad(a, bb, c, d, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}, vec3(mid.x, 0, mid.z));
        // The caps do not share rim vertices with the side, which keeps the edge between them
        // sharp.
        b.Tri(vec3(0, h, 0), d, c, {0.5f, 0.5f}, {u0, 1}, {u1, 1}, {0, 1, 0});
        b.Tri(vec3(0, -h, 0), a, bb, {0.5f, 0.5f}, {u0, 0}, {u1, 0}, {0, -1, 0});
    }
    return b.Finish(name);
}

std::unique_ptr<Mesh> BuildPlane() {
    FlatBuilder b;
    b.Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1, 0});
    return b.Finish("Plane");
}

// A flat round floor marker: 10 m across like the plane, so a scale of r / 5 gives radius r. Its own
// segment count keeps the rim round at the sizes a range circle is drawn.
std::unique_ptr<Mesh> BuildDisc() {
    constexpr int kDiscSegments = 48;
    FlatBuilder b;
    const float r = 5.0f;
    for (int seg = 0; seg < kDiscSegments; ++seg) {
        float a0 = 2 * kPi * static_cast<float>(seg) / kDiscSegments;
        float a1 = 2 * kPi * static_cast<float>(seg + 1) / kDiscSegments;
        vec3 p0(r * std::cos(a0), 0, r * std::sin(a0)), p1(r * std::cos(a1), 0, r * std::sin(a1));
        // UVs map the 10 m square around the disc to 0..1: a rim point at x = 5 gets u = 1, and
        // the centre gets 0.5.
        b.Tri(vec3(0), p0, p1, {0.5f, 0.5f}, vec2(0.5f) + vec2(p0.x, p0.z) / (2 * r),
              vec2(0.5f) + vec2(p1.x, p1.z) / (2 * r), {0, 1, 0});
    }
    return b.Finish("Disc");
}

std::unique_ptr<Mesh> BuildQuad() {
    FlatBuilder b;
    // Stands in the XY plane and faces -Z.
    b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0}, {1, 0}, {1, 1},
           {0, 1}, {0, 0, -1});
    return b.Finish("Quad");
}

}  // namespace

std::unique_ptr<Mesh> Primitives::Build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return BuildBox();
        case PrimitiveType::Cylinder:
            return BuildCylinder(kSegments, "Cylinder");
        case PrimitiveType::Capsule:
            return BuildRounded(0.5f, "Capsule", kSegments, kRings);
        case PrimitiveType::Sphere:
            return BuildRounded(0.0f, "Sphere", kSegments, kRings);
        case PrimitiveType::Plane:
            return BuildPlane();
        case PrimitiveType::Quad:
            return BuildQuad();
        case PrimitiveType::Disc:
            return BuildDisc();
    }
    // Reached only by a value outside the enumerators listed above.
    return BuildBox();
}

std::shared_ptr<const Mesh> Primitives::Get(PrimitiveType type) {
    // Indexed by the enumerator's value, so a new type needs a larger array.
    static std::array<std::shared_ptr<const Mesh>, 7> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

std::shared_ptr<const Mesh> Primitives::CoarseOf(const Mesh* mesh) {
    struct Coarse {
        PrimitiveType type;
        std::shared_ptr<const Mesh> mesh;
    };
    // Built on the first call, even if that call passes null.
    static const std::array<Coarse, 3> kCoarse = {
        Coarse{PrimitiveType::Cylinder, BuildCylinder(kCoarseSegments, "Cylinder (coarse)")},
        Coarse{PrimitiveType::Capsule, BuildRounded(0.5f, "Capsule (coarse)", kCoarseSegments, kCoarseRings)},
        Coarse{PrimitiveType::Sphere, BuildRounded(0.0f, "Sphere (coarse)", kCoarseSegments, kCoarseRings)}};
    if (!mesh) return nullptr;
    for (const Coarse& c : kCoarse)
        if (Get(c.type).get() == mesh) return c.mesh;
    return nullptr;
}

// Matching is exact and case sensitive. "Cube" is a second name for Box, and out is left untouched
// when nothing matches.
bool Primitives::Parse(std::string_view name, PrimitiveType& out) {
    static const std::pair<std::string_view, PrimitiveType> kNames[] = {
        {"Box", PrimitiveType::Box},           {"Cube", PrimitiveType::Box},
        {"Cylinder", PrimitiveType::Cylinder}, {"Capsule", PrimitiveType::Capsule},
        {"Sphere", PrimitiveType::Sphere},     {"Plane", PrimitiveType::Plane},
        {"Quad", PrimitiveType::Quad},         {"Disc", PrimitiveType::Disc}};
    for (const auto& [n, t] : kNames) {
        if (n == name) {
            out = t;
            return true;
        }
    }
    return false;
}

std::shared_ptr<const Mesh> Primitives::Find(std::string_view name) {
    PrimitiveType t;
    // t has no initial value and is read only after Parse has set it.
    return Parse(name, t) ? Get(t) : nullptr;
}

}  // namespace engine
