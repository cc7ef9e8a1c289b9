#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Triangles for a flat fan: the region swept from `centre` over the rim points `vertices[first]` to
// `vertices[last]`, which lie on the fan's XZ plane in order of their angle about the centre, all
// turning one way, each step under 180 degrees (a ray fan cut short by what it hits). The region is
// the union of the triangles (centre, k, k + 1); what is appended to `out` covers exactly that region,
// once, wound the same way, with indices into `vertices`.
//
// A software rasteriser shades whole pixel blocks along every edge, so a fan of one-degree slivers
// costs several times its area. Where the rim runs convex (an arc of rays that hit nothing, or hits
// along one straight wall), the run is one triangle from the centre and chords that halve the run
// over and over, so its edges add up to a few radii instead of one radius per ray. Triangles of no
// area (rays of zero length, hits in a straight line) are left out.
void AppendFanTriangles(const std::vector<vec3>& vertices, uint32_t centre, uint32_t first, uint32_t last,
                        std::vector<uint32_t>& out);

}  // namespace engine
