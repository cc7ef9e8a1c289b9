#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
RenderSystem* g_current = nullptr;
uint64_t g_nextSerial = 1;

// A sphere round a mesh's bounds under `model`, in world space.
void BoundingSphere(const Mesh::Bounds& b, const glm::mat4& model, vec3& centre, float& radius) {
    centre = vec3(model * glm::vec4((b.min + b.max) * 0.5f, 1.0f));
    const float scale =
        std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))});
    radius = glm::length(b.max - b.min) * 0.5f * scale;
}

// Rounded primitives whose bounding sphere would be drawn less than this many pixels in radius are
// drawn with their coarse mesh: at that size the two differ by under half a pixel at the rim, and a
// software rasteriser pays for every triangle, however small.
constexpr float kCoarseBelowPixels = 16.0f;

// The six planes of a view's clip volume, each facing in and of unit normal; none for a projection
// that flattens the view.
class ViewVolume {
  public:
    explicit ViewVolume(const glm::mat4& viewProj) {
        const glm::mat4 rows = glm::transpose(viewProj);
        const glm::vec4 sides[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
        for (const glm::vec4& p : sides) {
            const float len = glm::length(vec3(p));
            if (!(len > 0) || !std::isfinite(len)) return;  // nothing is left out
        }
        for (int i = 0; i < 6; ++i) planes_[i] = sides[i] / glm::length(vec3(sides[i]));
        valid_ = true;
    }

    // The sphere lies wholly outside the volume.
    bool Excludes(const vec3& centre, float radius) const {
        if (!valid_ || !std::isfinite(radius) || !std::isfinite(centre.x + centre.y + centre.z)) return false;
        for (const glm::vec4& p : planes_)
            if (glm::dot(vec3(p), centre) + p.w < -radius) return true;
        return false;
    }

  private:
    glm::vec4 planes_[6]{};
    bool valid_ = false;
};
}  // namespace

RenderSystem::RenderSystem(Renderer& backend)
    : backend_(backend), serial_(g_nextSerial++), previous_(g_current) {
    g_current = this;
}

RenderSystem::~RenderSystem() {
    g_current = previous_;
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

int RenderSystem::AttachTo(Engine& engine) {
    return engine.AddStage(Engine::Stage::Draw, [this](float) { DrawScene(); });
}

void RenderSystem::CollectItems(const Camera& camera, std::vector<DrawItem>& opaque,
                                std::vector<DrawItem>& transparent) {
    opaque.clear();
    transparent.clear();
    const vec3 camPos = camera.transform().position();
    const uint32_t mask = camera.cullingMask;
    // Meshes out of the camera's view are left out: a software rasteriser pays for every vertex.
    const ViewVolume view(camera.projectionMatrix() * camera.viewMatrix());
    // A bounding sphere's radius in the target's pixels, from its depth along the view.
    const float viewPixels =
        static_cast<float>(camera.targetTexture ? camera.targetTexture->height() : Screen::viewport().height);
    const vec3 camForward = camera.transform().forward();
    const float perMetre = camera.orthographic
                               ? 0.5f * viewPixels / std::max(camera.orthographicSize, 1e-4f)
                               : 0.5f * viewPixels / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    auto pixelRadius = [&](const vec3& centre, float radius) {
        if (camera.orthographic) return radius * perMetre;
        const float depth = glm::dot(centre - camPos, camForward);
        return depth > radius ? radius * perMetre / depth : std::numeric_limits<float>::infinity();
    };
    for (MeshRenderer* r : MeshRenderer::All()) {
        const GameObject& go = r->gameObject();
        if (!go.activeInHierarchy() || !(mask & (1u << (go.layer() & 31)))) continue;
        const Mesh* mesh = r->DrawnMesh();
        if (!mesh || mesh->subMeshes().empty() || r->sharedMaterials.empty()) continue;
        glm::mat4 model = r->transform().localToWorld();
        vec3 centre;
        float radius;
        BoundingSphere(mesh->bounds(), model, centre, radius);
        if (view.Excludes(centre, radius)) continue;
        if (pixelRadius(centre, radius) < kCoarseBelowPixels)
            if (const Mesh* coarse = Primitives::CoarseOf(mesh).get()) mesh = coarse;
        float dist = glm::distance(vec3(model[3]), camPos);
        int subCount = static_cast<int>(mesh->subMeshes().size());
        for (int i = 0; i < static_cast<int>(r->sharedMaterials.size()); ++i) {
            const Material* m = r->sharedMaterials[i].get();
            if (!m) continue;
            DrawItem item{mesh, std::min(i, subCount - 1), m, model, m->EffectiveColor(), r->sortingOrder,
                          dist};
            (m->IsTransparent() ? transparent : opaque).push_back(item);
        }
    }
    const Transform& ct = camera.transform();
    vec3 right = ct.right(), up = ct.up();
    for (ParticleSystem* p : ParticleSystem::All()) {
        const GameObject& go = p->gameObject();
        if (!go.activeInHierarchy() || !(mask & (1u << (go.layer() & 31)))) continue;
        const Mesh* mesh = p->BuildMesh(right, up);
        if (!mesh) continue;
        const Material* m = p->drawMaterial();
        float dist = glm::distance(p->transform().position(), camPos);
        DrawItem item{mesh, 0, m, glm::mat4(1.0f), m->EffectiveColor(), p->sortingOrder, dist};
        (m->IsTransparent() ? transparent : opaque).push_back(item);
    }
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

// Every pipeline a frame may draw: each shader on a box, untextured and textured, in the opaque pass
// (opaque shaders) and in the blended one (an opaque shader is drawn blended too when its colour is
// see-through); every stencil use of the UI with and without colour writes, on linear textures as the
// UI makes them, whose sides are not powers of two (the atlas, texts) or are (1 x 1). The pipelines a
// level's first frame draws come first.
const std::vector<RenderSystem::WarmUpDraw>& RenderSystem::WarmUpDraws() {
    static const std::vector<WarmUpDraw> kDraws = [] {
        const std::vector<WarmUpDraw> first = {{.shader = 0}, {.shader = 0, .blended = true}, {.shader = -1}};
        std::vector<WarmUpDraw> all = first;
        auto add = [&](const WarmUpDraw& d) {
            if (std::find(first.begin(), first.end(), d) == first.end()) all.push_back(d);
        };
        const std::vector<Shader>& shaders = Shader::All();
        for (int i = 0; i < static_cast<int>(shaders.size()); ++i) {
            const Shader& shader = shaders[static_cast<size_t>(i)];
            if (shader.fullScreen) continue;
            for (bool textured : {false, true}) {
                if (shader.blend == Shader::Blend::Opaque) add({.shader = i, .textured = textured});
                add({.shader = i, .textured = textured, .blended = true});
            }
        }
        for (bool powerOfTwo : {false, true})
            for (UiStencil stencil : {UiStencil::None, UiStencil::Write, UiStencil::Test, UiStencil::Clear,
                                      UiStencil::TestNotEqual})
                for (bool colorWrite : {true, false})
                    add({.shader = -1,
                         .uiPowerOfTwo = powerOfTwo,
                         .stencil = stencil,
                         .colorWrite = colorWrite});
        return all;
    }();
    return kDraws;
}

int RenderSystem::WarmUpStepCount() {
    return static_cast<int>(WarmUpDraws().size());
}

void RenderSystem::WarmUp() {
    warmUpNext_ = -1;
    for (int step = 0; step < WarmUpStepCount(); ++step) {
        if (!StepDone(step)) {
            WarmUpStep(step);
            backend_.ReleaseBuildMemory();
        }
    }
    warmedUp_ = true;
}

void RenderSystem::WarmUpWhile(const std::function<bool()>& keepGoing) {
    // What building left resident before (the backend's own programs) goes first, then each step's.
    backend_.ReleaseBuildMemory();
    for (int step = 0; step < WarmUpStepCount() && keepGoing(); ++step) {
        if (StepDone(step)) continue;
        WarmUpStep(step);
        backend_.ReleaseBuildMemory();
    }
    if (std::all_of(warmUpDone_.begin(), warmUpDone_.end(), [](bool d) { return d; }) &&
        static_cast<int>(warmUpDone_.size()) == WarmUpStepCount())
        warmedUp_ = true;
}

void RenderSystem::WarmUpOverFrames() {
    if (warmedUp_) return;
    warmUpNext_ = 0;
    warmUpSkip_ = 1;  // the first frame draws only itself
}

bool RenderSystem::StepDone(int step) const {
    return step < static_cast<int>(warmUpDone_.size()) && warmUpDone_[static_cast<size_t>(step)];
}

void RenderSystem::WarmUpNextStep() {
    if (warmUpNext_ < 0) return;
    while (warmUpNext_ < WarmUpStepCount() && StepDone(warmUpNext_)) ++warmUpNext_;
    if (warmUpNext_ < WarmUpStepCount()) WarmUpStep(warmUpNext_++);
    while (warmUpNext_ < WarmUpStepCount() && StepDone(warmUpNext_)) ++warmUpNext_;
    if (warmUpNext_ >= WarmUpStepCount()) {
        warmUpNext_ = -1;
        warmedUp_ = true;
    }
}

// One pipeline (see WarmUpDraws), drawn as a throwaway frame of its own.
void RenderSystem::WarmUpStep(int step) {
    if (step < 0 || step >= WarmUpStepCount()) return;
    if (warmUpDone_.size() != static_cast<size_t>(WarmUpStepCount()))
        warmUpDone_.assign(static_cast<size_t>(WarmUpStepCount()), false);
    warmUpDone_[static_cast<size_t>(step)] = true;
    const WarmUpDraw& d = WarmUpDraws()[static_cast<size_t>(step)];
    backend_.BeginFrame(Screen::drawableSize(), Screen::viewport(), Screen::logicalSize());
    if (d.shader >= 0) {
        const Shader& shader = Shader::All()[static_cast<size_t>(d.shader)];
        backend_.SetLight(Light::Current());
        std::shared_ptr<const Mesh> box = Primitives::Get(PrimitiveType::Box);
        const uint8_t texel[4] = {255, 255, 255, 255};
        const TextureId texture = d.textured ? backend_.CreateTexture(1, 1, texel, true) : 0;
        Material material(&shader);
        if (d.textured) material.SetTexture(Material::kMainTex, texture);
        const DrawItem item{box.get(), 0, &material, glm::mat4(1.0f), Color(1.0f), 0, 0};
        CameraView view;
        view.view = glm::lookAt(vec3(0, 0, -3), vec3(0), vec3(0, 1, 0));
        view.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 10.0f);
        backend_.DrawCamera(view,
                            d.blended ? std::span<const DrawItem>() : std::span<const DrawItem>(&item, 1),
                            d.blended ? std::span<const DrawItem>(&item, 1) : std::span<const DrawItem>());
        backend_.EndFrame();
        if (texture) backend_.DestroyTexture(texture);
        return;
    }
    const int side = d.uiPowerOfTwo ? 1 : 3;
    const std::vector<uint8_t> texels(static_cast<size_t>(side * side) * 4, 255);
    const TextureId texture = backend_.CreateTexture(side, side, texels.data(), true);
    UiDrawList list;
    list.vertices = {{0, 0, 0, 0, 255, 255, 255, 255},
                     {8, 0, 1, 0, 255, 255, 255, 255},
                     {8, 8, 1, 1, 255, 255, 255, 255},
                     {0, 8, 0, 1, 255, 255, 255, 255}};
    list.indices = {0, 1, 2, 0, 2, 3};
    for (bool clip : {false, true})
        list.commands.push_back({.texture = texture,
                                 .firstIndex = 0,
                                 .indexCount = 6,
                                 .clip = clip,
                                 .clipW = 8,
                                 .clipH = 8,
                                 .stencil = d.stencil,
                                 .stencilRef = 1,
                                 .colorWrite = d.colorWrite});
    backend_.SubmitUi(list);
    backend_.EndFrame();
    backend_.DestroyTexture(texture);
}

void RenderSystem::DrawScene() {
    const bool warming = warmUpNext_ >= 0;
    if (warming) {
        // One warm-up step ahead of the frame; the frame then begins afresh over it.
        if (warmUpSkip_ > 0) {
            --warmUpSkip_;
        } else {
            WarmUpNextStep();
        }
    }
    // Until the warm-up is done, frames build pipelines (what they draw first, or a warm-up step). What
    // the last frame and this step built with is given back, so that building never holds more than
    // one frame's worth; once more on the frame after the last step.
    const bool building = warming || !warmedUp_;
    if (building || releaseAfterWarmUp_) {
        backend_.ReleaseBuildMemory();
        releaseAfterWarmUp_ = building;
    }
    backend_.BeginFrame(Screen::drawableSize(), Screen::viewport(), Screen::logicalSize());
    backend_.SetLight(Light::Current());
    cameras_ = Camera::allCameras();
    std::erase_if(cameras_, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    for (const Camera* cam : cameras_) {
        CollectItems(*cam, opaque_, transparent_);
        CameraView view;
        view.view = cam->viewMatrix();
        view.projection = cam->projectionMatrix();
        view.position = cam->transform().position();
        view.clear = cam->clearFlags;
        view.background = cam->backgroundColor;
        view.target = cam->targetTexture ? cam->targetTexture->id() : 0;
        view.depthTexture = (cam->depthTextureMode & kDepthTexture) != 0;
        view.postMaterial = cam->postMaterial.get();
        backend_.DrawCamera(view, opaque_, transparent_);
    }
}

}  // namespace engine
