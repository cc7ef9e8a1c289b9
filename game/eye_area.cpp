/*
 * Casts a fan of rays each frame and shapes a flat mesh from the lengths that come back. Start()
 * fixes the local ray directions, buffer sizes and colours; Update() turns those directions to the
 * current facing, casts them and sends the mesh only if a vertex changed. The colour is separate
 * state: finds and holds push a red deadline forward, and a loss before that deadline leaves the
 * green for Update() to apply.
 */
#include "game/eye_area.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/fan_triangles.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/game_layers.h"
#include "game/gameplay_names.h"

namespace game {

namespace math = engine::math;
using engine::vec3;

uint64_t EyeArea::RaysCast = 0;

void EyeArea::Start() {
    filter_ = GetComponent<engine::MeshFilter>();
    renderer_ = GetComponent<engine::MeshRenderer>();
    // A triangle needs two neighbouring rays, so one ray would draw nothing.
    if (Num < 2) {
        engine::Log::Error("EyeArea '", gameObject().name(), "': Num ", Num, " below 2; using 2");
        Num = 2;
    }
    localDirs_.resize(static_cast<size_t>(Num));
    rayDirs_.resize(static_cast<size_t>(Num));
    rayLengths_.resize(static_cast<size_t>(Num));
    // Vertex 0 stays at the fan's origin, and ray i ends at vertex i + 1.
    mVertices.assign(static_cast<size_t>(Num) + 1, vec3(0));
    for (int i = 0; i < Num; ++i) {
        // With Angle 60 and Num 60 the rays run from -30 to +29 degrees in steps of 1; the last
        // stops one step short of +30.
        localDirs_[static_cast<size_t>(i)] = math::AngleAxis(rayAngle(i), math::Up()) * math::Forward();
        mVertices[static_cast<size_t>(i) + 1] = localDirs_[static_cast<size_t>(i)] * Radius;
    }
    // Two wedges of NearNum + 1 rays: NearNum 12 gives 26. The minimum of 1 keeps two rays per
    // wedge, so nearRayAngle never divides by zero.
    const int nearRays = NearRadius > 0 ? 2 * (std::max(NearNum, 1) + 1) : 0;
    // Must be sized before the loop below, because nearRayAngle derives the wedge size from this
    // vector.
    nearDirs_.resize(static_cast<size_t>(nearRays));
    nearRayDirs_.resize(static_cast<size_t>(nearRays));
    nearLengths_.resize(static_cast<size_t>(nearRays));
    mNearVertices.assign(nearRays > 0 ? static_cast<size_t>(nearRays) + 1 : 0, vec3(0));
    for (int i = 0; i < nearRays; ++i) {
        nearDirs_[static_cast<size_t>(i)] = math::AngleAxis(nearRayAngle(i), math::Up()) * math::Forward();
        mNearVertices[static_cast<size_t>(i) + 1] = nearDirs_[static_cast<size_t>(i)] * NearRadius;
    }
    // Read once; a scale changed later does not reach the fan.
    mWorldScale = getScale();
    if (engine::MeshFilter* f = filter_.get()) {
        mMesh = f->mesh();
        if (mMesh) {
            mMesh->Clear();
            // Vertices go in before the triangles, which are built from the mesh's own vertices.
            uploadMesh();
            std::vector<engine::Color> colors(mVertices.size(), engine::Color(1));
            // Growing the vector keeps the cone's entries and fills only the near field's with
            // NearAlpha.
            colors.resize(mVertices.size() + mNearVertices.size(), engine::Color(1, 1, 1, NearAlpha));
            mMesh->SetColors(std::move(colors));
            uploadTriangles();
            mMesh->RecalculateNormals();
        }
    } else {
        engine::Log::Error("EyeArea '", gameObject().name(), "': no MeshFilter");
    }
    OnLosePlayer();
}

void EyeArea::Update() {
    if (localDirs_.empty()) return;
    const vec3 origin = transform().position();
    const vec3 facing = transform().forward();
    const float scale = mWorldScale.x != 0 ? mWorldScale.x : 1.0f;
    // The facing turned about the world vertical as forward turns into each ray's local direction
    // (sin, 0, cos).
    auto turn = [&facing](const vec3& local) {
        // Facing (1, 0, 0) turns the middle ray (0, 0, 1) into (1, 0, 0), and a ray to the right
        // (1, 0, 0) into (0, 0, -1).
        return vec3(local.z * facing.x + local.x * facing.z, facing.y,
                    local.z * facing.z - local.x * facing.x);
    };
    for (size_t i = 0; i < rayDirs_.size(); ++i) rayDirs_[i] = turn(localDirs_[i]);
    for (size_t i = 0; i < nearDirs_.size(); ++i) nearRayDirs_[i] = turn(nearDirs_[i]);
    // The cone and the near field in one search of the world.
    const engine::FanRays fans[] = {{rayDirs_, Radius, rayLengths_},
                                    {nearRayDirs_, NearRadius, nearLengths_}};
    engine::Physics::RaycastFans(origin, std::span(fans, nearDirs_.empty() ? 1 : 2), layers::FanMask());
    const float toLocal = 1 / scale;
    // Lengths are in world units but vertices are local: at scale 2, a length of 8 is stored as 4
    // and drawn as 8.
    for (size_t i = 0; i < rayDirs_.size(); ++i)
        mVertices[i + 1] = localDirs_[i] * (rayLengths_[i] * toLocal);
    for (size_t i = 0; i < nearDirs_.size(); ++i)
        mNearVertices[i + 1] = nearDirs_[i] * (nearLengths_[i] * toLocal);
    RaysCast += static_cast<uint64_t>(Num) + nearDirs_.size();
    // A fan that cast as it did last frame keeps its mesh: nothing to triangulate or send again.
    if (mMesh && uploadMesh()) uploadTriangles();
    if (greenPending_ && engine::Time::time() >= redUntil_) {
        greenPending_ = false;
        setColor(Green);
    }
}

float EyeArea::nearRayAngle(int i) const {
    const int perWedge = static_cast<int>(nearDirs_.size()) / 2;
    const bool right = i >= perWedge;
    // With Angle 60, Num 60 and 13 rays per wedge, the left wedge goes from -90 to -30 in steps of
    // 5 degrees. The right one starts at the cone's real last ray, +29, so no gap opens between
    // them.
    const float from = right ? rayAngle(Num - 1) : -90.0f;
    const float to = right ? 90.0f : rayAngle(0);
    const int k = right ? i - perWedge : i;
    return from + (to - from) * static_cast<float>(k) / static_cast<float>(perWedge - 1);
}

bool EyeArea::uploadMesh() {
    const size_t n = mVertices.size() + mNearVertices.size();
    const std::vector<vec3>& sent = mMesh->vertices();
    if (sent.size() == n) {
        const auto nearStart = sent.begin() + static_cast<std::ptrdiff_t>(mVertices.size());
        if (std::equal(mVertices.begin(), mVertices.end(), sent.begin()) &&
            std::equal(mNearVertices.begin(), mNearVertices.end(), nearStart))
            return false;
        // With the size unchanged, the mesh's own array is overwritten in place, so a normal frame
        // builds no new vector.
        std::vector<vec3>& out = mMesh->MutableVertices();
        std::copy(mVertices.begin(), mVertices.end(), out.begin());
        std::copy(mNearVertices.begin(), mNearVertices.end(),
                  out.begin() + static_cast<std::ptrdiff_t>(mVertices.size()));
        return true;
    }
    std::vector<vec3> all;
    all.reserve(n);
    all.insert(all.end(), mVertices.begin(), mVertices.end());
    all.insert(all.end(), mNearVertices.begin(), mNearVertices.end());
    mMesh->SetVertices(std::move(all));
    return true;
}

void EyeArea::uploadTriangles() {
    // The cone from vertex 0 over its rays; each near-field wedge from the near centre over its own.
    const std::vector<vec3>& meshVertices = mMesh->vertices();
    mTriangles.clear();
    engine::AppendFanTriangles(meshVertices, 0, 1, static_cast<uint32_t>(Num), mTriangles);
    if (!mNearVertices.empty()) {
        // With 60 cone rays and 13 per wedge, the near centre is vertex 61, the left wedge 62 to
        // 74 and the right 75 to 87. Separate fans keep a triangle from bridging the cone between
        // them.
        const uint32_t centre = static_cast<uint32_t>(mVertices.size());
        const uint32_t perWedge = static_cast<uint32_t>(nearDirs_.size() / 2);
        engine::AppendFanTriangles(meshVertices, centre, centre + 1, centre + perWedge, mTriangles);
        engine::AppendFanTriangles(meshVertices, centre, centre + perWedge + 1, centre + 2 * perWedge,
                                   mTriangles);
    }
    mMesh->SetTriangles(mTriangles);
}

void EyeArea::OnFindPlayer() {
    greenPending_ = false;
    // The maximum keeps a find from shortening a longer HoldRed.
    redUntil_ = std::max(redUntil_, engine::Time::time() + MinRedSeconds);
    setColor(Red);
}

void EyeArea::OnLosePlayer() {
    if (engine::Time::time() < redUntil_) {
        greenPending_ = true;
        return;
    }
    setColor(Green);
}

void EyeArea::HoldRed(float seconds) {
    redUntil_ = std::max(redUntil_, engine::Time::time() + seconds);
    // A green already waiting is not cancelled; Update() applies it once the extended time has
    // passed.
    if (color() != Red) setColor(Red);
}

engine::Color EyeArea::color() const {
    engine::MeshRenderer* r = renderer_.get();
    engine::Material* m = r ? r->material() : nullptr;
    return m ? m->GetColor(names::kColorProp) : engine::Color(0);
}

void EyeArea::setColor(const engine::Color& c) {
    // The lookup lets the colour be set before Start() has filled renderer_.
    engine::MeshRenderer* r = renderer_ ? renderer_.get() : GetComponent<engine::MeshRenderer>();
    if (engine::Material* m = r ? r->material() : nullptr) m->SetColor(names::kColorProp, c);
}

vec3 EyeArea::getScale() const {
    vec3 s(1);
    // Multiplies local scales up to the root, ignoring rotation: 2 under a parent of 0.5 gives 1.
    for (const engine::Transform* t = &transform(); t; t = t->parent()) s *= t->localScale();
    return s;
}

}  // namespace game
