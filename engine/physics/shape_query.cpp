/*
 * Tests rays, points and spheres against boxes, spheres and capsules with closed formulas. Ray
 * answers a single ray with distance and normal, while FromOrigin followed by Distance serves many
 * rays from one origin and gives the distance only. Both routes share BoxEntry and SphereDistance,
 * but the capsule's side is solved separately in each, so a change to one must be repeated in the
 * other. Directions must have unit length, because the quadratics leave out the dir·dir factor.
 * The overlap tests compare squared distances and count touching as overlap.
 */
#include "engine/physics/shape_query.h"

#include <cmath>

namespace engine {

namespace {

// Projects p onto the line and clamps to the segment: 0 is a, 1 is b. A segment of almost no
// length gives 0, which avoids the division and makes such a capsule act as a sphere around a.
float SegmentParameter(const vec3& p, const vec3& a, const vec3& b) {
    vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 <= 1e-12f) return 0;
    return glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// The nearer hit of a sphere seen from outside it: `toCentre` is the origin minus the centre and `cover`
// |toCentre|² - r², positive.
bool SphereDistance(const vec3& toCentre, float cover, const vec3& d, float maxT, float& t) {
    const float bb = glm::dot(toCentre, d);
    if (bb >= 0) return false;  // moving away
    // Solves t² + 2·bb·t + cover = 0. With the centre 5 ahead and r = 1, bb = -5 and cover = 24,
    // so disc = 1 and the hit is at 5 - 1 = 4.
    const float disc = bb * bb - cover;
    if (disc < 0) return false;
    const float hit = -bb - std::sqrt(disc);
    if (hit > maxT) return false;
    // With a positive cover the root is positive too; only rounding can push it below zero.
    t = hit < 0 ? 0 : hit;
    return true;
}

bool RaySphere(const vec3& c, float r, const vec3& o, const vec3& d, float maxT, float& t, vec3& n) {
    vec3 oc = o - c;
    float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return false;  // contains the origin
    if (!SphereDistance(oc, cc, d, maxT, t)) return false;
    // A sphere of radius zero has no surface direction, so the normal faces back along the ray
    // instead of dividing by zero.
    n = r > 0 ? (o + d * t - c) / r : -d;
    return true;
}

// Where a ray from `lo` along `d`, both in the box's frame, enters the box of half extents `h` within
// maxT: the distance, the axis of the face it enters through and that face's sign. `inverse` holds d's
// componentwise inverse, or is null to divide here. False also for an origin inside.
bool BoxEntry(const vec3& lo, const vec3& d, const vec3* inverse, const vec3& h, float maxT, float& t,
              int& axis, float& sign) {
    // The ray's stretch inside all slabs so far. It is narrowed axis by axis, and the box is
    // missed once it is empty; a box behind the origin makes tFar negative and ends there too.
    float tNear = 0, tFar = maxT;
    axis = -1;
    sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab never crosses its planes, so it either stays within them or
        // misses. The test comes before the inverse is used, whose value means nothing here.
        if (std::fabs(d[i]) < 1e-12f) {
            if (lo[i] < -h[i] || lo[i] > h[i]) return false;
            continue;
        }
        const float inv = inverse ? (*inverse)[i] : 1.0f / d[i];
        // With h = 1, lo = -3 and d = 1, t0 = 2 and t1 = 4: entry through the negative face. From
        // lo = 3 with d = -1 they come out as 4 and 2, so they are swapped and the sign becomes
        // positive.
        float t0 = (-h[i] - lo[i]) * inv;
        float t1 = (h[i] - lo[i]) * inv;
        float enterSign = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            enterSign = 1;
        }
        if (t0 > tNear) {
            tNear = t0;
            axis = i;
            sign = enterSign;
        }
        if (t1 < tFar) tFar = t1;
        if (tNear > tFar) return false;
    }
    // No plane was entered ahead of the origin, so the origin is inside or on the surface.
    if (axis < 0) return false;
    t = tNear;
    return true;
}

bool RayBox(const WorldShape& s, const vec3& o, const vec3& d, float maxT, float& t, vec3& n) {
    // The axes are orthonormal, so the transpose is the inverse rotation and distances along the
    // ray stay the same in the box's frame.
    vec3 lo = glm::transpose(s.axes) * (o - s.center);
    vec3 ld = glm::transpose(s.axes) * d;
    const vec3& h = s.halfExtents;
    if (std::fabs(lo.x) <= h.x && std::fabs(lo.y) <= h.y && std::fabs(lo.z) <= h.z) return false;
    int axis;
    float sign;
    if (!BoxEntry(lo, ld, nullptr, h, maxT, t, axis, sign)) return false;
    n = s.axes[axis] * sign;
    return true;
}

bool RayCapsule(const WorldShape& s, const vec3& o, const vec3& d, float maxT, float& t, vec3& n) {
    const vec3 &pa = s.a, &pb = s.b;
    float r = s.radius;
    vec3 ba = pb - pa, oa = o - pa;
    float baba = glm::dot(ba, ba);
    {
        // The origin is outside the capsule when it is farther than r from the nearest point of
        // the inner segment. Past this check it is also outside both end spheres.
        vec3 closest = pa + ba * SegmentParameter(o, pa, pb);
        vec3 oc = o - closest;
        if (glm::dot(oc, oc) <= r * r) return false;
    }
    bool found = false;
    float best = maxT;
    if (baba > 1e-12f) {
        float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa), rdoa = glm::dot(d, oa),
              oaoa = glm::dot(oa, oa);
        float qa = baba - bard * bard;
        // qa shrinks to zero as the ray turns parallel to the axis. Such a ray from outside can
        // only enter through a cap, so the side is skipped.
        if (qa > 1e-9f * baba) {
            float qb = baba * rdoa - baoa * bard;
            float qc = baba * oaoa - baoa * baoa - r * r * baba;
            float h = qb * qb - qa * qc;
            if (h >= 0) {
                // For a = (0,0,0), b = (0,2,0), r = 1 and a ray from (-3,1,0) along +x: qa = 4, qb
                // = -12, qc = 32, h = 16, so hit = (12 - 4) / 4 = 2.
                float hit = (-qb - std::sqrt(h)) / qa;
                // The position along the axis, scaled by baba. Outside 0 to baba the point lies on
                // the endless cylinder beyond the segment, where the caps decide.
                float y = baoa + hit * bard;
                if (hit >= 0 && hit <= best && y > 0 && y < baba) {
                    best = hit;
                    vec3 p = o + d * hit;
                    n = glm::normalize(p - (pa + ba * (y / baba)));
                    found = true;
                }
            }
        }
    }
    float ts;
    vec3 ns;
    // Passing `best` as the limit drops caps farther than the hit already found; on a tie the
    // earlier normal stays.
    if (RaySphere(pa, r, o, d, best, ts, ns) && (!found || ts < best)) {
        best = ts, n = ns, found = true;
    }
    if (RaySphere(pb, r, o, d, best, ts, ns) && (!found || ts < best)) {
        best = ts, n = ns, found = true;
    }
    if (found) t = best;
    return found;
}

}  // namespace

bool ShapeQuery::Ray(const WorldShape& s, const vec3& origin, const vec3& dir, float maxT, float& t,
                     vec3& normal) {
    switch (s.kind) {
        case WorldShape::Kind::Box:
            return RayBox(s, origin, dir, maxT, t, normal);
        case WorldShape::Kind::Sphere:
            return RaySphere(s.center, s.radius, origin, dir, maxT, t, normal);
        case WorldShape::Kind::Capsule:
            return RayCapsule(s, origin, dir, maxT, t, normal);
    }
    return false;
}

bool ShapeQuery::Contains(const WorldShape& s, const vec3& p) {
    switch (s.kind) {
        case WorldShape::Kind::Box: {
            vec3 l = glm::transpose(s.axes) * (p - s.center);
            return std::fabs(l.x) <= s.halfExtents.x && std::fabs(l.y) <= s.halfExtents.y &&
                   std::fabs(l.z) <= s.halfExtents.z;
        }
        case WorldShape::Kind::Sphere: {
            vec3 d = p - s.center;
            return glm::dot(d, d) <= s.radius * s.radius;
        }
        case WorldShape::Kind::Capsule: {
            vec3 c = s.a + (s.b - s.a) * SegmentParameter(p, s.a, s.b);
            vec3 d = p - c;
            return glm::dot(d, d) <= s.radius * s.radius;
        }
    }
    return false;
}

bool ShapeQuery::OverlapsSphere(const WorldShape& s, const vec3& center, float radius) {
    switch (s.kind) {
        case WorldShape::Kind::Box: {
            vec3 l = glm::transpose(s.axes) * (center - s.center);
            // The box point nearest to the centre; a centre inside is its own nearest point,
            // giving distance zero.
            vec3 q = glm::clamp(l, -s.halfExtents, s.halfExtents);
            vec3 d = l - q;
            return glm::dot(d, d) <= radius * radius;
        }
        case WorldShape::Kind::Sphere: {
            vec3 d = center - s.center;
            float r = radius + s.radius;
            return glm::dot(d, d) <= r * r;
        }
        case WorldShape::Kind::Capsule: {
            vec3 c = s.a + (s.b - s.a) * SegmentParameter(center, s.a, s.b);
            vec3 d = center - c;
            float r = radius + s.radius;
            return glm::dot(d, d) <= r * r;
        }
    }
    return false;
}

void ShapeQuery::Bounds(const WorldShape& s, vec3& lo, vec3& hi) {
    switch (s.kind) {
        case WorldShape::Kind::Box: {
            glm::mat3 absAxes;
            // Absolute axes add up each half extent's reach along the world axes. A
            // unit-half-extent box turned 45° about z reaches 0.707 + 0.707 = 1.414 in x.
            for (int c = 0; c < 3; ++c) absAxes[c] = glm::abs(s.axes[c]);
            vec3 e = absAxes * s.halfExtents;
            lo = s.center - e;
            hi = s.center + e;
            return;
        }
        case WorldShape::Kind::Sphere:
            lo = s.center - vec3(s.radius);
            hi = s.center + vec3(s.radius);
            return;
        case WorldShape::Kind::Capsule:
            lo = glm::min(s.a, s.b) - vec3(s.radius);
            hi = glm::max(s.a, s.b) + vec3(s.radius);
            return;
    }
}

OriginShape ShapeQuery::FromOrigin(const WorldShape& s, const vec3& origin) {
    OriginShape o;
    o.kind = s.kind;
    switch (s.kind) {
        case WorldShape::Kind::Box:
            o.axes = s.axes;
            // An exact comparison: a slightly turned box takes the general path in Distance, which
            // costs more but needs no tolerance.
            o.axisAligned = s.axes == glm::mat3(1);
            o.local = glm::transpose(s.axes) * (origin - s.center);
            o.halfExtents = s.halfExtents;
            break;
        case WorldShape::Kind::Sphere:
            o.radius2 = s.radius * s.radius;
            o.toA = origin - s.center;
            o.coverA = glm::dot(o.toA, o.toA) - o.radius2;
            break;
        case WorldShape::Kind::Capsule:
            o.radius2 = s.radius * s.radius;
            o.toA = origin - s.a;
            o.toB = origin - s.b;
            o.coverA = glm::dot(o.toA, o.toA) - o.radius2;
            o.coverB = glm::dot(o.toB, o.toB) - o.radius2;
            o.axis = s.b - s.a;
            o.axis2 = glm::dot(o.axis, o.axis);
            o.axisToOrigin = glm::dot(o.axis, o.toA);
            o.cylinder =
                o.axis2 * glm::dot(o.toA, o.toA) - o.axisToOrigin * o.axisToOrigin - o.radius2 * o.axis2;
            break;
    }
    return o;
}

bool ShapeQuery::Distance(const OriginShape& s, const vec3& dir, const vec3& inverseDir, float maxT,
                          float& t) {
    switch (s.kind) {
        case WorldShape::Kind::Box: {
            int axis;
            float sign;
            // The caller's inverse belongs to the world direction, so it fits only an unrotated
            // box. Otherwise the direction is turned into the box's frame and BoxEntry divides for
            // itself.
            if (s.axisAligned) return BoxEntry(s.local, dir, &inverseDir, s.halfExtents, maxT, t, axis, sign);
            return BoxEntry(s.local, glm::transpose(s.axes) * dir, nullptr, s.halfExtents, maxT, t, axis,
                            sign);
        }
        case WorldShape::Kind::Sphere:
            return SphereDistance(s.toA, s.coverA, dir, maxT, t);
        case WorldShape::Kind::Capsule: {
            // The side first: where the ray meets it between the ends, nothing of the caps is nearer.
            if (s.axis2 > 1e-12f) {
                const float bard = glm::dot(s.axis, dir), rdoa = glm::dot(dir, s.toA);
                const float qa = s.axis2 - bard * bard;
                if (qa > 1e-9f * s.axis2) {
                    const float qb = s.axis2 * rdoa - s.axisToOrigin * bard;
                    const float h = qb * qb - qa * s.cylinder;
                    if (h >= 0) {
                        const float hit = (-qb - std::sqrt(h)) / qa;
                        const float y = s.axisToOrigin + hit * bard;
                        if (hit >= 0 && y > 0 && y < s.axis2) {
                            // A side entry beyond maxT is a final miss, since neither cap can be
                            // reached sooner.
                            if (hit > maxT) return false;
                            t = hit;
                            return true;
                        }
                    }
                }
            }
            float best = maxT, cap;
            bool found = false;
            if (SphereDistance(s.toA, s.coverA, dir, best, cap)) best = cap, found = true;
            // `best` already holds the first cap's distance, so the second counts only if it is no
            // farther.
            if (SphereDistance(s.toB, s.coverB, dir, best, cap)) best = cap, found = true;
            if (found) t = best;
            return found;
        }
    }
    return false;
}

}  // namespace engine
