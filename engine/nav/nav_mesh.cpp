/*
 * Turns level triangles into a Detour navigation mesh with Recast and answers position and path
 * queries on it. Build runs the whole pipeline: voxelise, filter, trace polygons, pack them for
 * Detour, then attach a query object and a filter. The other methods need a mesh that Build
 * returned. They share its one query object, whose search nodes are overwritten by path and
 * movement calls, so calls on the same mesh must not overlap even though they are const. Locate
 * yields the polygon reference that MoveAlongSurface takes and keeps up to date.
 */
#include "engine/nav/nav_mesh.h"

#include <cmath>
#include <cstring>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 128;
// Set on walkable polygons and required by the query filter; a polygon without it is invisible to
// every query here.
constexpr unsigned short kWalkFlag = 1;

// The first id is 1, which leaves 0 unused.
uint64_t NextMeshId() {
    static uint64_t id = 0;
    return ++id;
}

// Frees Recast's intermediate products on every exit path of the build.
struct RecastBuild {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* poly = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(poly);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

// The query refers to the mesh, so it is freed first. Both calls accept null, as happens when
// Build gives up halfway.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

Result<std::unique_ptr<NavMesh>> NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    if (geometry.empty()) return Status::Error("NavMesh: no floor or obstacle geometry to build from");
    // Written as !(x > 0) so that NaN is refused as well as zero and negative sizes.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0 ||
        s.agentClimb < 0)
        return Status::Error("NavMesh: cell sizes and agent height must be positive");

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast counts in cells, and the rounding is always to the cautious side: height and radius
    // up, climb down. With cells of 0.25, a height of 1.8 (7.2) becomes 8, a climb of 0.4 (1.6)
    // becomes 1 and a radius of 0.4 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are in cells, so their real size follows cellSize: at 0.25, 64 cells cover 4
    // square units and 400 cells cover 25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    vec3 lo, hi;
    geometry.Bounds(lo, hi);
    // Relies on vec3 holding x, y and z as three adjacent floats, as do the queries that pass
    // &point.x to Detour.
    std::memcpy(cfg.bmin, &lo.x, sizeof cfg.bmin);
    std::memcpy(cfg.bmax, &hi.x, sizeof cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened to 64 bits before multiplying, since the product could overflow an int. A grid of
    // 4000 x 4000 is exactly at the limit and passes.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<int64_t>(cfg.width) * cfg.height > 16'000'000)
        return Status::Error("NavMesh: level bounds give an unusable grid of " + std::to_string(cfg.width) +
                             " x " + std::to_string(cfg.height) + " cells");

    rcContext ctx(false);
    RecastBuild b;
    const float* verts = geometry.vertices().data();
    const int nverts = static_cast<int>(geometry.vertices().size() / 3);
    const int* tris = geometry.triangles().data();
    const int ntris = static_cast<int>(geometry.triangles().size() / 3);
    if (!rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Status::Error("NavMesh: out of memory for the height field");
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
    // Must follow the slope marking, which would set these areas again. Obstacle triangles are
    // still rasterised, so they block the space they fill without becoming floor.
    for (int i = 0; i < ntris; ++i)
        if (!geometry.walkable()[static_cast<size_t>(i)]) areas[static_cast<size_t>(i)] = RC_NULL_AREA;
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *b.solid, cfg.walkableClimb))
        return Status::Error("NavMesh: rasterisation failed");
    // The order matters: this filter makes low obstacles within climbing reach walkable and would
    // undo the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.solid);
    // Each stage reads what the one before produced, and || stops at the first failure. Eroding by
    // the agent radius lets later queries treat the agent as a point.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.compact) ||
        !rcBuildDistanceField(&ctx, *b.compact) ||
        !rcBuildRegions(&ctx, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours) ||
        !rcBuildPolyMesh(&ctx, *b.contours, cfg.maxVertsPerPoly, *b.poly) ||
        !rcBuildPolyMeshDetail(&ctx, *b.poly, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *b.detail))
        return Status::Error("NavMesh: building the walkable polygons failed");
    if (b.poly->npolys == 0) return Status::Error("NavMesh: nothing walkable in the level");
    // Recast leaves the flags at zero, and the filter would then reject every polygon.
    for (int i = 0; i < b.poly->npolys; ++i)
        b.poly->flags[i] = b.poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = b.poly->verts;
    p.vertCount = b.poly->nverts;
    p.polys = b.poly->polys;
    p.polyAreas = b.poly->areas;
    p.polyFlags = b.poly->flags;
    p.polyCount = b.poly->npolys;
    p.nvp = b.poly->nvp;
    p.detailMeshes = b.detail->meshes;
    p.detailVerts = b.detail->verts;
    p.detailVertsCount = b.detail->nverts;
    p.detailTris = b.detail->tris;
    p.detailTriCount = b.detail->ntris;
    // Detour takes the agent's sizes in world units, not in the cell counts used for Recast.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    std::memcpy(p.bmin, b.poly->bmin, sizeof p.bmin);
    std::memcpy(p.bmax, b.poly->bmax, sizeof p.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size))
        return Status::Error("NavMesh: Detour rejected the mesh data");

    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->settings_ = s;
    mesh->id_ = NextMeshId();
    mesh->mesh_ = dtAllocNavMesh();
    // DT_TILE_FREE_DATA passes ownership of data to the mesh only if init succeeds; on failure it
    // is still ours to free.
    if (!mesh->mesh_ || dtStatusFailed(mesh->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Status::Error("NavMesh: Detour could not load the mesh");
    }
    mesh->query_ = dtAllocNavMeshQuery();
    // 4096 caps the nodes of one path search. A search that runs out ends with a partial path.
    if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->mesh_, 4096)))
        return Status::Error("NavMesh: Detour could not make a query");
    mesh->filter_ = std::make_unique<dtQueryFilter>();
    mesh->filter_->setIncludeFlags(kWalkFlag);
    return mesh;
}

// searchExtent is a half size: the box reaches that far to both sides of point on each axis. On
// false, out is left as it was.
bool NavMesh::SamplePosition(const vec3& point, const vec3& searchExtent, vec3& out) const {
    dtPolyRef ref = 0;
    float nearest[3];
    // Finding nothing still counts as success in Detour, so the reference must be tested too.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &searchExtent.x, filter_.get(), &ref, nearest)) ||
        !ref)
        return false;
    // Refines y from the detail mesh. If this fails, the height from findNearestPoly stays.
    query_->getPolyHeight(ref, nearest, &nearest[1]);
    out = vec3(nearest[0], nearest[1], nearest[2]);
    return true;
}

// Works in two steps: findPath gives a corridor of polygons, then findStraightPath pulls a string
// through it to get the corners. When partial is set, the path leads only towards the goal, not to
// it.
bool NavMesh::FindPath(const vec3& from, const vec3& to, std::vector<vec3>& corners, bool& partial) const {
    corners.clear();
    partial = false;
    const float near[3] = {2, 4, 2};
    const float far[3] = {50, 10, 50};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(&from.x, near, filter_.get(), &startRef, start);
    if (!startRef) return false;
    query_->findNearestPoly(&to.x, near, filter_.get(), &endRef, end);
    // Only the goal gets the wider search. A goal 30 units off the mesh can still be approached,
    // with partial set, while a start that far off fails.
    if (!endRef) {
        query_->findNearestPoly(&to.x, far, filter_.get(), &endRef, end);
        if (!endRef) return false;
        partial = true;
    }
    dtPolyRef path[kMaxPathPolys];
    int npath = 0;
    dtStatus st = query_->findPath(startRef, endRef, start, end, filter_.get(), path, &npath, kMaxPathPolys);
    if (dtStatusFailed(st) || npath == 0) return false;
    float target[3] = {end[0], end[1], end[2]};
    // An unreachable goal ends the corridor at the polygon nearest to it, and one cut off at
    // kMaxPathPolys also stops short of endRef. The target must then move onto the last polygon,
    // because the string has to end inside the corridor.
    if (path[npath - 1] != endRef || dtStatusDetail(st, DT_PARTIAL_RESULT)) {
        partial = true;
        query_->closestPointOnPoly(path[npath - 1], end, target, nullptr);
    }
    float straight[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int n = 0;
    query_->findStraightPath(start, target, path, npath, straight, flags, refs, &n, kMaxCorners);
    // Corners are packed as x, y, z triples: corner 1 is at indices 3 to 5. If findStraightPath
    // fails, n stays 0 and the result is false.
    for (int i = 0; i < n; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return !corners.empty();
}

// Returns the polygon under or near point, or 0 when none is in reach, in which case onMesh is
// untouched. Detour never uses 0 as a valid reference.
uint64_t NavMesh::Locate(const vec3& point, vec3& onMesh) const {
    const float extent[3] = {2, 4, 2};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extent, filter_.get(), &ref, nearest)) || !ref)
        return 0;
    query_->getPolyHeight(ref, nearest, &nearest[1]);
    onMesh = vec3(nearest[0], nearest[1], nearest[2]);
    return ref;
}

// Slides from one point towards another and stops at the mesh border, without searching for a way
// round. from must lie on poly, and poly is updated for the next step. On failure, such as a poly
// of 0, both position and poly stay unchanged.
vec3 NavMesh::MoveAlongSurface(uint64_t& poly, const vec3& from, const vec3& to) const {
    dtPolyRef visited[16];
    int nvisited = 0;
    float result[3];
    dtPolyRef start = static_cast<dtPolyRef>(poly);
    if (dtStatusFailed(
            query_->moveAlongSurface(start, &from.x, &to.x, filter_.get(), result, visited, &nvisited, 16)) ||
        nvisited == 0)
        return from;
    poly = visited[nvisited - 1];
    // The move does not follow the detail surface in height, so y is looked up on the polygon
    // reached; if that fails, the moved y is kept.
    float h = result[1];
    if (dtStatusSucceed(query_->getPolyHeight(visited[nvisited - 1], result, &h))) result[1] = h;
    return vec3(result[0], result[1], result[2]);
}

int NavMesh::polygonCount() const {
    // The pointer to const is needed: Detour's public getTile is the const overload, and the
    // non-const one is private.
    const dtNavMesh* m = mesh_;
    int count = 0;
    // Tile slots not in use have a null header.
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) count += t->header->polyCount;
    return count;
}

}  // namespace engine
