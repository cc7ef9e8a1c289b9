/*
 * Draws the engine's frames with OpenGL ES 3: instanced meshes for each camera, an optional
 * full-screen pass per camera, and the queued UI on top. A frame runs BeginFrame, then any
 * DrawCamera and SubmitUi calls, then EndFrame, which draws the UI and leaves a fence for the next
 * BeginFrame to wait on. The GL objects and the scratch arrays live in Impl and are reused between
 * frames. Two flags, screenClearPending and stencilClean, pass between these methods so that the
 * screen area is cleared once, by whichever step reaches it first. Blend, cull and depth-write
 * changes go through cached setters, so a direct GL call for one of them would leave the cache
 * wrong.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/compiler_code.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// How long a frame waits for the one before it to be drawn; a stuck driver only delays, never hangs.
constexpr GLuint64 kFrameWaitNs = 1'000'000'000;

// Every fragment shader runs at highp, which GL ES 3.0 guarantees in fragment shaders. The software
// rasteriser lowers mediump to 16-bit floats and converts around each operation, which made a frame's
// fragment work more than twice as slow; on 8-bit colour targets the two draw the same pixels.
const char* kMeshVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
out vec4 vColor;
out vec2 vUV;
out vec2 vGround;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 world = m * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vGround = world.xz;
    mat3 a = mat3(m);
    // Cofactor matrix: the inverse transpose up to scale, right for non-uniform scales.
    vec3 c0 = cross(a[1], a[2]);
    vec3 n = c0 * aNormal.x + cross(a[2], a[0]) * aNormal.y + cross(a[0], a[1]) * aNormal.z;
    n *= sign(dot(a[0], c0));
    float len = length(n);
    float l = len > 0.0 ? max(dot(n / len, -uLightDir), 0.0) : 0.0;
    vec3 shade = mix(vec3(1.0), uAmbient + uLightColor * l, uLit);
    vColor = iColor * aTint * vec4(shade, 1.0);
    vUV = aUV;
})";

// For materials with a real texture. Lighting arrives already multiplied into vColor per vertex,
// and the clamp comes after the texel: light of 1.5 on a texel of 0.5 gives 0.75, where clamping
// the light first would give 0.5.
const char* kMeshFs = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec4 c = texture(uTex, vUV) * vColor;
    oColor = vec4(min(c.rgb, vec3(1.0)), c.a);
})";

// Materials without a texture: the same colour as sampling the white texel, without the sampling.
// With uGrid at 1 the colour is laid in 1 m squares on world XZ, every other square a shade darker.
const char* kMeshFlatFs = R"(#version 300 es
precision highp float;
in vec4 vColor;
in highp vec2 vGround;
uniform float uGrid;
out vec4 oColor;
void main() {
    vec2 cell = floor(vGround);
    float odd = mod(cell.x + cell.y, 2.0) * uGrid;
    vec3 c = vColor.rgb * (1.0 - 0.065 * odd);
    oColor = vec4(min(c, vec3(1.0)), vColor.a);
})";

// Maps logical UI units to clip space with y growing upwards: on an 800 x 600 logical screen (0,
// 0) lands at (-1, -1), the bottom left, and (400, 300) at the centre. EndFrame computes its
// scissor rectangles on the same upward y.
const char* kUiVs = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uLogical;
out vec4 vColor;
out vec2 vUV;
void main() {
    gl_Position = vec4(aPos / uLogical * 2.0 - 1.0, 0.0, 1.0);
    vColor = aColor;
    vUV = aUV;
})";

// The discard matters for masks: a discarded fragment does not touch the stencil buffer, so a mask
// takes the shape of its texture and not of its quad. A negative uAlphaClip turns the test off,
// since alpha does not go below 0.
const char* kUiFs = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTex;
uniform float uAlphaClip;
out vec4 oColor;
void main() {
    vec4 c = texture(uTex, vUV) * vColor;
    if (c.a < uAlphaClip) discard;
    oColor = c;
})";

// Builds one triangle that covers the whole viewport from gl_VertexID alone. Ids 0, 1 and 2 give p
// = (0, 0), (2, 0) and (0, 2), so the corners are (-1, -1), (3, -1) and (-1, 3) in clip space. The
// visible square is the part where vUV runs from 0 to 1.
const char* kFullVs = R"(#version 300 es
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kCopyFs = R"(#version 300 es
precision highp float;
in vec2 vUV;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 oColor;
void main() { oColor = texture(uTex, vUV) * uColor; })";

// Tells background from scene by depth: the target's depth is cleared to 1, so a pixel still at
// 0.99999 or more had no depth written to it and takes uColor. Anything that should survive this
// pass therefore has to write depth or lie over something that does.
const char* kBackgroundFs = R"(#version 300 es
precision highp float;
in vec2 vUV;
uniform sampler2D uTex;
uniform highp sampler2D uDepth;
uniform vec4 uColor;
out vec4 oColor;
void main() {
    float d = texture(uDepth, vUV).r;
    oColor = d >= 0.99999 ? uColor : texture(uTex, vUV);
})";

// Returns 0 on failure, after logging the driver's message. Link passes that on as a program id of
// 0, which the constructor turns into ok_ = false.
GLuint Compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("GL shader compile failed: ", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it. It stays usable until the program that holds it
    // is deleted, so nobody has to keep the shader ids.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("GL program link failed: ", log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// One vertex as the GPU reads it. Upload hands the offsets of these fields to attributes 0 to 3 of
// kMeshVs, so a change here needs the same change there. The tint bytes are normalised, so 255
// reaches the shader as 1.0.
struct MeshVertex {
    float pos[3];
    float normal[3];
    float uv[2];
    uint8_t tint[4];
};
static_assert(sizeof(MeshVertex) == 36);

// Per-instance data for attributes 4 to 8: four matrix columns of 16 bytes, then the colour at
// byte 64. drawRun uses those offsets as plain numbers, and the size check below catches a change
// in the total only, not a reordering.
struct Instance {
    float model[16];
    float color[4];
};
static_assert(sizeof(Instance) == 80);
static_assert(sizeof(UiVertex) == 20);

// Rounds to the nearest byte, so 0.5 becomes 127.5 and then 128. The clamp comes first because a
// value above 1 would otherwise wrap round in the cast to uint8_t.
uint8_t ToByte(float f) {
    return static_cast<uint8_t>(std::lround(math::Clamp01(f) * 255.0f));
}

}  // namespace

struct GlRenderer::Impl {
    // fbo stays 0 for ordinary textures, and depthRb stays 0 for render textures made without
    // depth; the delete paths test both.
    struct Tex {
        GLuint tex = 0;
        int w = 0, h = 0;
        bool renderTarget = false;
        GLuint fbo = 0, depthRb = 0;
    };
    // The GPU copy of one Mesh. version is the Mesh::version() that the buffers were last filled
    // from, and the two capacities are allocated bytes, which can exceed what the mesh now uses.
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        size_t vertexCapacity = 0, indexCapacity = 0;
    };
    // A location is -1 when the linked program has no such uniform: the textured program has no
    // uGrid and the untextured one no uTex. drawRun and DrawCamera check before setting those two.
    struct MeshProgram {
        GLuint id = 0;
        GLint viewProj, lightDir, lightColor, ambient, lit, tex, grid;
    } mesh, meshFlat;  // textured, and untextured
    struct {
        GLuint id = 0;
        GLint logical, tex, alphaClip;
    } ui;
    struct FullProgram {
        GLuint id = 0;
        GLint tex, depth, color;
    } copy, background;

    GLuint white = 0;
    std::unordered_map<TextureId, Tex> textures;
    // Starts at 1 because id 0 means "no texture" to TextureOf and is the failure result of the
    // create methods. Ids only count up, so the id of a destroyed texture is not handed out again.
    TextureId nextTexture = 1;
    std::unordered_map<uint32_t, GpuMesh> meshes;
    GLuint instanceVbo = 0;
    size_t instanceCapacity = 0;
    std::vector<Instance> instances;
    // Indices into the opaque span, in sorted order. Sorting these moves 4 bytes per step and
    // leaves the caller's items where they are.
    std::vector<uint32_t> order;
    std::vector<float> depths;   // squared distance of each opaque item from the camera
    std::vector<uint64_t> keys;  // and its drawing state
    // A run of opaque instances drawn in one call.
    struct Batch {
        size_t first, count;  // in the sorted order, then in the instance buffer
        float nearest;
        size_t item = 0;  // an item of the batch, for its mesh and material
    };
    std::vector<Batch> batches;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    size_t uiVboCapacity = 0, uiIboCapacity = 0;
    std::vector<UiDrawList> uiLists;
    // A vertex array with no attributes enabled, for the full-screen triangle, whose shader reads
    // only gl_VertexID.
    GLuint emptyVao = 0;
    GLsync frameFence = nullptr;  // the last frame's end
    // Intermediate target of cameras with a full-screen pass.
    GLuint postFbo = 0, postColor = 0, postDepth = 0;
    glm::ivec2 postSize{0};

    glm::ivec2 drawable{1};
    ScreenViewport screen;
    glm::ivec2 logical{1};

    // Cached fixed-function state, so batches only touch what changes.
    int blend = -1, cull = -1, depthWrite = -1;

    // Alpha blending treats the alpha channel separately so that coverage adds up in the target:
    // 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The remaining mode adds colour scaled by
    // source alpha and leaves the target's alpha as it was.
    void SetBlend(Shader::Blend b) {
        int v = static_cast<int>(b);
        if (v == blend) return;
        blend = v;
        if (b == Shader::Blend::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            if (b == Shader::Blend::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        }
    }
    void SetCull(bool on) {
        if (static_cast<int>(on) == cull) return;
        cull = on;
        on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    // The depth mask governs glClear as well as drawing. Code that clears depth has to call this
    // with true first, or the clear leaves the old depth in place.
    void SetDepthWrite(bool on) {
        if (static_cast<int>(on) == depthWrite) return;
        depthWrite = on;
        glDepthMask(on ? GL_TRUE : GL_FALSE);
    }
    // -1 equals no real state, so the next call of each setter reaches GL whatever the context
    // held before.
    void ResetStateCache() { blend = cull = depthWrite = -1; }

    // The screen's area still holds the last frame's pixels.
    bool screenClearPending = false;
    // The screen's stencil is all 0 (nothing has drawn with it since its clear).
    bool stencilClean = false;

    // Clears `bits` with depth and stencil too, on the bound screen framebuffer under the caller's
    // scissor; colour with the caller's clear colour.
    void ClearScreen(GLbitfield bits) {
        // glClear obeys the depth and stencil write masks. The last draw may have turned depth
        // writes off, as each transparent run does, so both masks are opened before the clear.
        SetDepthWrite(true);
        glStencilMask(0xff);
        glClearDepthf(1.0f);
        glClearStencil(0);
        glClear(bits | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        screenClearPending = false;
        stencilClean = true;
    }

    // An unknown or destroyed id falls back to the white texel, so a stale reference draws in
    // plain colour. DrawCamera relies on the same result: a texture equal to white selects the
    // untextured program.
    GLuint TextureOf(TextureId id) const {
        if (id == 0) return white;
        auto it = textures.find(id);
        return it == textures.end() ? white : it->second.tex;
    }

    // Creates the mesh's GL objects on first use, then copies the data over only when the mesh's
    // version has changed. The returned pointer stays good while other meshes are added, because
    // unordered_map does not move its elements; it ends when FreeReleasedMeshes erases the entry.
    // The call may leave another vertex array and array buffer bound, so drawRun binds its own
    // afterwards.
    GpuMesh* Upload(const Mesh& m) {
        GpuMesh& g = meshes[m.id()];
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  (void*)offsetof(MeshVertex, pos));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  (void*)offsetof(MeshVertex, normal));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  (void*)offsetof(MeshVertex, uv));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                                  (void*)offsetof(MeshVertex, tint));
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            // Divisor 1 makes attributes 4 to 8 advance once per instance and not per vertex.
            // Their pointers are left to drawRun, because they depend on where each run starts in
            // the instance buffer.
            for (int i = 0; i < 5; ++i) {
                glEnableVertexAttribArray(4 + i);
                glVertexAttribDivisor(4 + i, 1);
            }
            // The element buffer binding is stored in the bound vertex array, unlike the array
            // buffer binding. That is why the index upload below needs only the vertex array bound
            // to reach g.ibo.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        }
        if (g.version == m.version()) return &g;
        g.version = m.version();
        const auto& v = m.vertices();
        const auto& n = m.normals();
        const auto& uv = m.uv();
        const auto& c = m.colors();
        // Static so that its memory is kept from one upload to the next. It is shared by every
        // renderer in the process, so uploads must not run on two threads at once.
        static std::vector<MeshVertex> staging;
        staging.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            MeshVertex& o = staging[i];
            std::memcpy(o.pos, &v[i], sizeof o.pos);
            // Normals, UVs and colours may be shorter than the vertex list or empty. Missing
            // entries become an upward normal, UV (0, 0) and white, which leaves the instance
            // colour unchanged.
            vec3 nn = i < n.size() ? n[i] : vec3(0, 1, 0);
            std::memcpy(o.normal, &nn, sizeof o.normal);
            vec2 t = i < uv.size() ? uv[i] : vec2(0);
            std::memcpy(o.uv, &t, sizeof o.uv);
            Color cc = i < c.size() ? c[i] : Color(1);
            o.tint[0] = ToByte(cc.r);
            o.tint[1] = ToByte(cc.g);
            o.tint[2] = ToByte(cc.b);
            o.tint[3] = ToByte(cc.a);
        }
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        size_t vbytes = staging.size() * sizeof(MeshVertex);
        // The buffer is reallocated only when it is too small. A mesh of 100 vertices takes 3600
        // bytes; shrinking to 50 rewrites the first 1800 in place, and growing back to 100 needs
        // no new allocation.
        if (vbytes > g.vertexCapacity) {
            glBufferData(GL_ARRAY_BUFFER, vbytes, staging.data(), GL_DYNAMIC_DRAW);
            g.vertexCapacity = vbytes;
        } else if (vbytes) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, vbytes, staging.data());
        }
        const auto& idx = m.triangles();
        size_t ibytes = idx.size() * sizeof(uint32_t);
        if (ibytes > g.indexCapacity) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, ibytes, idx.data(), GL_DYNAMIC_DRAW);
            g.indexCapacity = ibytes;
        } else if (ibytes) {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, ibytes, idx.data());
        }
        return &g;
    }

    void FreeReleasedMeshes() {
        for (uint32_t id : Mesh::TakeReleased()) {
            auto it = meshes.find(id);
            // A mesh that was released without ever being drawn has no entry here, so there is
            // nothing to delete.
            if (it == meshes.end()) continue;
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            meshes.erase(it);
        }
    }

    // One target serves all cameras with a pass, so its contents last only until the next such
    // camera draws. It is reallocated whenever the size differs from the last request, so cameras
    // of different sizes in one frame each pay for a reallocation.
    void EnsurePostTarget(glm::ivec2 size) {
        if (postFbo && postSize == size) return;
        if (!postFbo) {
            glGenFramebuffers(1, &postFbo);
            glGenTextures(1, &postColor);
            glGenTextures(1, &postDepth);
        }
        postSize = size;
        glBindTexture(GL_TEXTURE_2D, postColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The filter has to be set: GL's default minifying filter expects mipmaps, and without
        // them the texture would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, postDepth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, size.x, size.y, 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
        // Depth is a texture and not a renderbuffer because kBackgroundFs reads it. It must use
        // nearest filtering, since GL ES 3 treats a depth texture with linear filtering and no
        // compare mode as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, postFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, postColor, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, postDepth, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("GL: full-screen pass target incomplete");
    }
};

// Needs a current GL context. If any program fails to build, ok_ is false and the method stops
// before it makes the white texture and the buffers, so nothing may be drawn with such a renderer.
// Destroying it still works, because GL ignores deletes of id 0.
GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {
    Impl& I = *impl_;
    I.mesh.id = Link(kMeshVs, kMeshFs);
    I.meshFlat.id = Link(kMeshVs, kMeshFlatFs);
    I.ui.id = Link(kUiVs, kUiFs);
    I.copy.id = Link(kFullVs, kCopyFs);
    I.background.id = Link(kFullVs, kBackgroundFs);
    ok_ = I.mesh.id && I.meshFlat.id && I.ui.id && I.copy.id && I.background.id;
    if (!ok_) return;
    auto loc = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    for (Impl::MeshProgram* m : {&I.mesh, &I.meshFlat}) {
        m->viewProj = loc(m->id, "uViewProj");
        m->lightDir = loc(m->id, "uLightDir");
        m->lightColor = loc(m->id, "uLightColor");
        m->ambient = loc(m->id, "uAmbient");
        m->lit = loc(m->id, "uLit");
        m->tex = loc(m->id, "uTex");
        m->grid = loc(m->id, "uGrid");
    }
    I.ui.logical = loc(I.ui.id, "uLogical");
    I.ui.tex = loc(I.ui.id, "uTex");
    I.ui.alphaClip = loc(I.ui.id, "uAlphaClip");
    for (Impl::FullProgram* f : {&I.copy, &I.background}) {
        f->tex = loc(f->id, "uTex");
        f->depth = loc(f->id, "uDepth");
        f->color = loc(f->id, "uColor");
    }
    // Stands in wherever no texture is set. The UI shader always samples, so a plain coloured quad
    // multiplies its colour by 1.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &I.white);
    glBindTexture(GL_TEXTURE_2D, I.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &I.instanceVbo);
    glGenVertexArrays(1, &I.uiVao);
    glGenBuffers(1, &I.uiVbo);
    glGenBuffers(1, &I.uiIbo);
    // The UI vertex layout and index buffer are recorded in uiVao once, so EndFrame only binds
    // this vertex array before it draws.
    glBindVertexArray(I.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, I.uiVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), (void*)offsetof(UiVertex, r));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, I.uiIbo);
    glGenVertexArrays(1, &I.emptyVao);
    glBindVertexArray(0);
    // Faces are front where cross(b - a, c - a) points; after our view flip they wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The GL context must still be current here, because the ids are released through it.
GlRenderer::~GlRenderer() {
    Impl& I = *impl_;
    if (I.frameFence) glDeleteSync(I.frameFence);
    for (auto& [id, t] : I.textures) {
        glDeleteTextures(1, &t.tex);
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.depthRb) glDeleteRenderbuffers(1, &t.depthRb);
    }
    for (auto& [id, m] : I.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    GLuint bufs[] = {I.instanceVbo, I.uiVbo, I.uiIbo};
    glDeleteBuffers(3, bufs);
    GLuint vaos[] = {I.uiVao, I.emptyVao};
    glDeleteVertexArrays(2, vaos);
    if (I.postFbo) {
        glDeleteFramebuffers(1, &I.postFbo);
        glDeleteTextures(1, &I.postColor);
        glDeleteTextures(1, &I.postDepth);
    }
    glDeleteTextures(1, &I.white);
    for (GLuint p : {I.mesh.id, I.meshFlat.id, I.ui.id, I.copy.id, I.background.id})
        if (p) glDeleteProgram(p);
}

// The pixels are tightly packed RGBA, width * height * 4 bytes, and the first row sits at v = 0.
// Returns 0 on bad input, which draws as white if it is used anyway.
TextureId GlRenderer::CreateTexture(int width, int height, const uint8_t* rgba, bool linearFilter) {
    if (width <= 0 || height <= 0 || !rgba) {
        Log::Error("CreateTexture: bad size ", width, "x", height, " or no pixels");
        return 0;
    }
    Impl::Tex t;
    t.w = width;
    t.h = height;
    glGenTextures(1, &t.tex);
    glBindTexture(GL_TEXTURE_2D, t.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLint filter = linearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    TextureId id = impl_->nextTexture++;
    impl_->textures[id] = t;
    return id;
}

// Replaces a rectangle in place, so the id and size stay the same. The whole rectangle must fit,
// as nothing is cropped: in a texture 64 wide, x = 60 with width 5 ends at 65 and is refused.
// Render textures are refused with the same message as unknown ids.
void GlRenderer::UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
    auto it = impl_->textures.find(id);
    if (it == impl_->textures.end() || it->second.renderTarget) {
        Log::Error("UpdateTexture: unknown texture ", id);
        return;
    }
    const Impl::Tex& t = it->second;
    if (!rgba || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.w || y + height > t.h) {
        Log::Error("UpdateTexture: rectangle outside texture ", id);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, t.tex);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// An unknown id, 0 included, is ignored, so destroying twice does no harm. Draws that still name
// the id turn white through TextureOf.
void GlRenderer::DestroyTexture(TextureId id) {
    auto it = impl_->textures.find(id);
    if (it == impl_->textures.end()) return;
    glDeleteTextures(1, &it->second.tex);
    if (it->second.fbo) glDeleteFramebuffers(1, &it->second.fbo);
    if (it->second.depthRb) glDeleteRenderbuffers(1, &it->second.depthRb);
    impl_->textures.erase(it);
}

// The new texture's contents are undefined until a camera clears or draws to it. An incomplete
// framebuffer is logged but the id is still returned, so a non-zero result does not prove that
// drawing to it works.
TextureId GlRenderer::CreateRenderTexture(int width, int height, bool depth) {
    if (width <= 0 || height <= 0) {
        Log::Error("CreateRenderTexture: bad size ", width, "x", height);
        return 0;
    }
    Impl::Tex t;
    t.w = width;
    t.h = height;
    t.renderTarget = true;
    glGenTextures(1, &t.tex);
    glBindTexture(GL_TEXTURE_2D, t.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
    // With no depth buffer attached GL lets every fragment pass the depth test, so items drawn to
    // such a texture simply cover each other in draw order.
    if (depth) {
        glGenRenderbuffers(1, &t.depthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depthRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthRb);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("CreateRenderTexture: framebuffer incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    TextureId id = impl_->nextTexture++;
    impl_->textures[id] = t;
    return id;
}

// Gives (0, 0) for an id that is not in the table.
glm::ivec2 GlRenderer::TextureSize(TextureId id) const {
    auto it = impl_->textures.find(id);
    return it == impl_->textures.end() ? glm::ivec2(0) : glm::ivec2(it->second.w, it->second.h);
}

bool GlRenderer::IsRenderTexture(TextureId id) const {
    auto it = impl_->textures.find(id);
    return it != impl_->textures.end() && it->second.renderTarget;
}

void GlRenderer::BeginFrame(glm::ivec2 drawable, ScreenViewport screen, glm::ivec2 logical) {
    Impl& I = *impl_;
    stats_ = {};
    I.drawable = glm::max(drawable, glm::ivec2(1));
    I.screen = screen;
    // EndFrame and the UI shader divide by the logical size, so it is kept at 1 or more, for
    // instance while a window is minimised to nothing.
    I.logical = glm::max(logical, glm::ivec2(1));
    // At most one frame in flight. A swap that does nothing (SDL's offscreen driver draws into a
    // pbuffer) never throttles, and a software rasteriser would then queue frame after frame, megabytes
    // each; a window's swap has normally finished the previous frame already.
    if (I.frameFence) {
        // The flush bit makes sure that the fence itself has been sent to the GPU; otherwise the
        // wait could run its full time on a command still in the queue. The result is not looked
        // at: after a timeout the frame goes ahead.
        glClientWaitSync(I.frameFence, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
        glDeleteSync(I.frameFence);
        I.frameFence = nullptr;
    }
    I.FreeReleasedMeshes();
    I.ResetStateCache();
    // The letterbox bars now; the screen's own area is cleared once, by the first camera that draws to
    // it or else before the UI (see ClearScreen).
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, I.drawable.x, I.drawable.y);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    const ScreenViewport& vp = I.screen;
    const int right = vp.x + vp.width, top = vp.y + vp.height;
    // Left, right, bottom and top of the screen area. With a 1000 x 600 drawable and the screen at
    // x = 100, width 800, height 600, the side bars are 100 wide at x = 0 and x = 900, and the
    // other two have height 0 and are skipped. The last two span only the screen's width, so no
    // corner is cleared twice.
    const ScreenViewport bars[] = {{0, 0, vp.x, I.drawable.y},
                                   {right, 0, I.drawable.x - right, I.drawable.y},
                                   {vp.x, 0, vp.width, vp.y},
                                   {vp.x, top, vp.width, I.drawable.y - top}};
    // glClear ignores the viewport and is limited only by the scissor, so each bar needs its own
    // scissor rectangle.
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenViewport& b : bars) {
        if (b.width <= 0 || b.height <= 0) continue;
        glScissor(b.x, b.y, b.width, b.height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    I.screenClearPending = true;
    I.stencilClean = false;
}

// Draws one camera: picks the target, clears it, groups the opaque items into instanced batches,
// draws those and then the transparent runs, and finally copies the result through the pass if
// there is one. Each item's mesh and material are dereferenced without a check and must not be
// null, and submesh must be a valid index. An unusable target logs an error and draws nothing,
// though the camera and its items are already counted.
void GlRenderer::DrawCamera(const CameraView& camera, std::span<const DrawItem> opaque,
                            std::span<const DrawItem> transparent) {
    Impl& I = *impl_;
    ++stats_.cameras;
    stats_.items += static_cast<int>(opaque.size() + transparent.size());

    // Where the camera's image goes, and where it is drawn first (the pass target when it has a pass).
    GLuint finalFbo = 0;
    ScreenViewport finalRect = I.screen;
    if (camera.target) {
        auto it = I.textures.find(camera.target);
        if (it == I.textures.end() || !it->second.renderTarget) {
            Log::Error("DrawCamera: target ", camera.target, " is not a render texture");
            return;
        }
        finalFbo = it->second.fbo;
        finalRect = {0, 0, it->second.w, it->second.h};
    }
    // postPass asks for the detour through the intermediate target even without a material; the
    // image is then copied unchanged, with a colour of 1.
    const bool pass = camera.postMaterial != nullptr || camera.postPass;
    GLuint drawFbo = finalFbo;
    ScreenViewport drawRect = finalRect;
    if (pass) {
        I.EnsurePostTarget({finalRect.width, finalRect.height});
        drawFbo = I.postFbo;
        drawRect = {0, 0, finalRect.width, finalRect.height};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glViewport(drawRect.x, drawRect.y, drawRect.width, drawRect.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawRect.x, drawRect.y, drawRect.width, drawRect.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    I.SetDepthWrite(true);
    GLbitfield clear = 0;
    // A pass always clears, whatever the camera asks for, because the shared target still holds
    // the image of the camera that used it last.
    if (camera.clear == CameraClear::SolidColor || pass) {
        Color bg = camera.background;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clear != CameraClear::Nothing || pass) clear |= GL_DEPTH_BUFFER_BIT;
    if (drawFbo == 0 && I.screenClearPending) {
        // The frame's one clear of the screen: the camera's colour, or black under a camera that keeps
        // colour, and every buffer.
        if (!(clear & GL_COLOR_BUFFER_BIT)) glClearColor(0, 0, 0, 1);
        I.ClearScreen(clear | GL_COLOR_BUFFER_BIT);
        clear = 0;
    }
    if (clear) glClear(clear);
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL a later surface at exactly the same depth replaces the earlier one, so coplanar
    // items end up showing the last one drawn.
    glDepthFunc(GL_LEQUAL);

    // Instances: opaque ones in batches of one kind, each batch nearest first and the batches in the
    // order of their nearest instance, so that the depth test rejects hidden fragments before they are
    // shaded; then transparent ones in their given order.
    auto stateKey = [&I](const DrawItem& d) {
        const Shader& s = d.material->shader();
        const bool flat = I.TextureOf(d.material->mainTexture()) == I.white;
        return (static_cast<uint64_t>(s.floorGrid) << 6) | (static_cast<uint64_t>(flat) << 5) |
               (static_cast<uint64_t>(s.depthWrite) << 4) |
               (static_cast<uint64_t>(s.program == Shader::Program::Lit) << 3) | (s.cullBack << 2) |
               static_cast<uint64_t>(s.blend);
    };
    auto sameBatch = [&](const DrawItem& a, const DrawItem& b) {
        return a.mesh == b.mesh && a.submesh == b.submesh && stateKey(a) == stateKey(b) &&
               a.material->mainTexture() == b.material->mainTexture();
    };
    I.depths.resize(opaque.size());
    I.keys.resize(opaque.size());
    for (size_t i = 0; i < opaque.size(); ++i) {
        // Column 3 of the matrix is the item's translation, so distance is measured to its origin
        // and not to its nearest surface. The squared length sorts the same as the length and
        // saves a square root.
        const vec3 p(opaque[i].model[3]);
        I.depths[i] = glm::dot(p - camera.position, p - camera.position);
        I.keys[i] = stateKey(opaque[i]);
    }
    I.order.resize(opaque.size());
    std::iota(I.order.begin(), I.order.end(), 0u);
    // State, texture, mesh and submesh come first so that equal kinds become neighbours, and
    // distance decides within a kind. The final comparison of indices settles ties, so equal items
    // keep the same order from frame to frame.
    std::sort(I.order.begin(), I.order.end(), [&](uint32_t a, uint32_t b) {
        const DrawItem &x = opaque[a], &y = opaque[b];
        if (I.keys[a] != I.keys[b]) return I.keys[a] < I.keys[b];
        TextureId tx = x.material->mainTexture(), ty = y.material->mainTexture();
        if (tx != ty) return tx < ty;
        if (x.mesh->id() != y.mesh->id()) return x.mesh->id() < y.mesh->id();
        if (x.submesh != y.submesh) return x.submesh < y.submesh;
        if (I.depths[a] != I.depths[b]) return I.depths[a] < I.depths[b];
        return a < b;
    });
    // Cuts the sorted order wherever the kind changes. Since each run is sorted by distance, its
    // first item gives the batch's nearest value. For example, items A, A, B at squared distances
    // 9, 1, 4 sort to A1, A9, B4 and form batches A with nearest 1 and B with nearest 4, so A is
    // drawn first.
    I.batches.clear();
    for (size_t i = 0; i < opaque.size();) {
        size_t j = i + 1;
        while (j < opaque.size() && I.keys[I.order[i]] == I.keys[I.order[j]] &&
               opaque[I.order[i]].mesh == opaque[I.order[j]].mesh &&
               opaque[I.order[i]].submesh == opaque[I.order[j]].submesh &&
               opaque[I.order[i]].material->mainTexture() == opaque[I.order[j]].material->mainTexture())
            ++j;
        I.batches.push_back({i, j - i, I.depths[I.order[i]]});
        i = j;
    }
    std::stable_sort(I.batches.begin(), I.batches.end(),
                     [](const Impl::Batch& a, const Impl::Batch& b) { return a.nearest < b.nearest; });
    I.instances.resize(opaque.size() + transparent.size());
    auto fill = [](Instance& inst, const DrawItem& d) {
        std::memcpy(inst.model, glm::value_ptr(d.model), sizeof inst.model);
        std::memcpy(inst.color, &d.color, sizeof inst.color);
    };
    {
        size_t at = 0;
        for (Impl::Batch& b : I.batches) {
            // The start in the sorted order is saved before first is overwritten, as the copy loop
            // and b.item still need it.
            const size_t from = b.first;
            b.first = at;  // now the batch's place in the instance buffer
            for (size_t k = 0; k < b.count; ++k) fill(I.instances[at++], opaque[I.order[from + k]]);
            b.item = I.order[from];
        }
    }
    // Transparent instances follow all the opaque ones in the same buffer, which is why their runs
    // are drawn from opaque.size() + i.
    for (size_t i = 0; i < transparent.size(); ++i) fill(I.instances[opaque.size() + i], transparent[i]);
    glBindBuffer(GL_ARRAY_BUFFER, I.instanceVbo);
    size_t bytes = I.instances.size() * sizeof(Instance);
    // Capacity at least doubles, so a slowly growing scene does not reallocate every frame: after
    // 10 instances (800 bytes), an 11th needs 880 and gets 1600. Later cameras overwrite the
    // buffer from the start, which is allowed because GL keeps the order of draws and buffer
    // updates.
    if (bytes > I.instanceCapacity) {
        I.instanceCapacity = std::max(bytes, I.instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, I.instanceCapacity, nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, I.instances.data());

    glm::mat4 viewProj = camera.projection * camera.view;
    // Both programs get the camera and light values up front, so drawRun can switch between them
    // without setting these again. The untextured program must stay last in this loop, because
    // boundProgram below starts out as the one in use.
    for (const Impl::MeshProgram* m : {&I.mesh, &I.meshFlat}) {
        glUseProgram(m->id);
        glUniformMatrix4fv(m->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(m->lightDir, 1, glm::value_ptr(light_.direction));
        glUniform3fv(m->lightColor, 1, glm::value_ptr(light_.color));
        glUniform3fv(m->ambient, 1, glm::value_ptr(light_.ambient));
        if (m->tex >= 0) glUniform1i(m->tex, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    const Impl::MeshProgram* boundProgram = &I.meshFlat;  // the last one used above
    // Uniform values belong to a program, so each program has its own remembered value, indexed by
    // flat. The starting values match no real setting and force the first write.
    float boundLit[2] = {-1, -1};                         // per program: textured, untextured
    float boundGrid = -1;                                 // untextured only
    GLuint boundTex = ~0u;

    // Draws items [first, first + count) of the instance buffer: all one mesh, submesh and material kind.
    auto drawRun = [&](const DrawItem& d, size_t first, size_t count, bool transparentPass) {
        const Shader& s = d.material->shader();
        Impl::GpuMesh* g = I.Upload(*d.mesh);
        const Mesh::SubMesh& sub = d.mesh->subMeshes()[d.submesh];
        if (sub.count == 0) return;
        GLuint tex = I.TextureOf(d.material->mainTexture());
        const bool flat = tex == I.white;
        const Impl::MeshProgram* program = flat ? &I.meshFlat : &I.mesh;
        if (program != boundProgram) {
            glUseProgram(program->id);
            boundProgram = program;
        }
        float lit = s.program == Shader::Program::Lit ? 1.0f : 0.0f;
        if (lit != boundLit[flat]) {
            glUniform1f(program->lit, lit);
            boundLit[flat] = lit;
        }
        const float grid = s.floorGrid ? 1.0f : 0.0f;
        if (flat && grid != boundGrid) {
            glUniform1f(program->grid, grid);
            boundGrid = grid;
        }
        if (!flat && tex != boundTex) {
            glBindTexture(GL_TEXTURE_2D, tex);
            boundTex = tex;
        }
        // An item in the transparent list with an opaque shader is blended all the same, since
        // otherwise its alpha would have no effect.
        Shader::Blend blend = s.blend;
        if (transparentPass && blend == Shader::Blend::Opaque) blend = Shader::Blend::Alpha;
        I.SetBlend(blend);
        I.SetCull(s.cullBack);
        // Transparent items test depth but do not write it, so one that is drawn early does not
        // hide another behind it.
        I.SetDepthWrite(!transparentPass && s.depthWrite);
        glBindVertexArray(g->vao);
        glBindBuffer(GL_ARRAY_BUFFER, I.instanceVbo);
        // GL ES 3.0 has no draw call with a starting instance, so the start is built into the
        // attribute pointers. For first = 3 the base is 240 bytes, the matrix columns begin at
        // 240, 256, 272 and 288, and the colour at 304.
        size_t base = first * sizeof(Instance);
        for (int c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(base + c * 16));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(base + 64));
        glDrawElementsInstanced(GL_TRIANGLES, sub.count, GL_UNSIGNED_INT,
                                (void*)(sub.first * sizeof(uint32_t)), static_cast<GLsizei>(count));
        ++stats_.drawCalls;
    };
    for (const Impl::Batch& b : I.batches) drawRun(opaque[b.item], b.first, b.count, false);
    // Only neighbours are merged, because blending depends on order. Kinds A, A, B, A take three
    // draws: the last A cannot join the first two without moving in front of B.
    for (size_t i = 0; i < transparent.size();) {
        size_t j = i + 1;
        while (j < transparent.size() && sameBatch(transparent[i], transparent[j])) ++j;
        drawRun(transparent[i], opaque.size() + i, j - i, true);
        i = j;
    }
    glBindVertexArray(0);

    if (pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, finalFbo);
        glViewport(finalRect.x, finalRect.y, finalRect.width, finalRect.height);
        glScissor(finalRect.x, finalRect.y, finalRect.width, finalRect.height);
        // The camera drew to the pass target, so the screen's one clear may still be due. The
        // triangle covers the colour, but depth and stencil need this clear for later cameras and
        // the UI.
        if (finalFbo == 0 && I.screenClearPending) {
            glClearColor(0, 0, 0, 1);
            I.ClearScreen(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_DEPTH_TEST);
        I.SetBlend(Shader::Blend::Opaque);
        I.SetCull(false);
        const Material* m = camera.postMaterial;
        bool bg = m && m->shader().program == Shader::Program::FullScreenBackground;
        const Impl::FullProgram& p = bg ? I.background : I.copy;
        glUseProgram(p.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, I.postColor);
        glUniform1i(p.tex, 0);
        // The background pass fills empty pixels with the material's background colour; the plain
        // copy multiplies the whole image by the material's colour, or by 1 without a material.
        Color c = !m ? Color(1) : bg ? m->GetColor(Material::kBGColor) : m->color();
        glUniform4fv(p.color, 1, glm::value_ptr(c));
        if (bg) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, I.postDepth);
            glUniform1i(p.depth, 1);
            // Unit 0 is made active again because the texture methods bind to whichever unit is
            // active.
            glActiveTexture(GL_TEXTURE0);
        }
        glBindVertexArray(I.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        ++stats_.drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Lists are drawn in the order they arrive, so a later list appears over an earlier one. EndFrame
// empties the queue; a list without commands is not queued.
void GlRenderer::SubmitUi(const UiDrawList& list) {
    if (list.commands.empty()) return;
    impl_->uiLists.push_back(list);
}

void GlRenderer::ReleaseBuildMemory() {
    CompilerCode::Release(CompilerCode::kDriverCompiler);
    CompilerCode::Release(CompilerCode::kDriver);
}

// Clears the screen if no camera did, draws the queued UI over the cameras' image, then fences and
// flushes the frame. Presenting the image is left to the caller.
void GlRenderer::EndFrame() {
    Impl& I = *impl_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const ScreenViewport& vp = I.screen;
    if (I.screenClearPending) {
        // No camera drew to the screen this frame.
        glViewport(vp.x, vp.y, vp.width, vp.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(vp.x, vp.y, vp.width, vp.height);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        I.ClearScreen(GL_COLOR_BUFFER_BIT);
    }
    if (!I.uiLists.empty()) {
        glViewport(vp.x, vp.y, vp.width, vp.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(vp.x, vp.y, vp.width, vp.height);
        glStencilMask(0xff);
        // Masks count up from 0, so the stencil has to start at 0 everywhere. When ClearScreen has
        // already seen to that, the second clear is skipped.
        if (!I.stencilClean) {
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        I.stencilClean = false;
        glDisable(GL_DEPTH_TEST);
        I.SetDepthWrite(false);
        I.SetCull(false);
        I.SetBlend(Shader::Blend::Alpha);
        glUseProgram(I.ui.id);
        glUniform2f(I.ui.logical, static_cast<float>(I.logical.x), static_cast<float>(I.logical.y));
        glUniform1i(I.ui.tex, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(I.uiVao);
        // Drawable pixels per logical unit, needed for the scissor alone: vertices are scaled by
        // the shader, but glScissor takes whole pixels.
        const float sx = static_cast<float>(vp.width) / I.logical.x,
                    sy = static_cast<float>(vp.height) / I.logical.y;
        for (const UiDrawList& list : I.uiLists) {
            size_t vbytes = list.vertices.size() * sizeof(UiVertex),
                   ibytes = list.indices.size() * sizeof(uint32_t);
            glBindBuffer(GL_ARRAY_BUFFER, I.uiVbo);
            if (vbytes > I.uiVboCapacity) {
                I.uiVboCapacity = std::max(vbytes, I.uiVboCapacity * 2);
                glBufferData(GL_ARRAY_BUFFER, I.uiVboCapacity, nullptr, GL_STREAM_DRAW);
            }
            glBufferSubData(GL_ARRAY_BUFFER, 0, vbytes, list.vertices.data());
            if (ibytes > I.uiIboCapacity) {
                I.uiIboCapacity = std::max(ibytes, I.uiIboCapacity * 2);
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, I.uiIboCapacity, nullptr, GL_STREAM_DRAW);
            }
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, ibytes, list.indices.data());
            for (const UiDrawCmd& cmd : list.commands) {
                if (cmd.indexCount == 0) continue;
                // A command that would read past the uploaded indices is logged and skipped, while
                // the rest of the list still draws.
                if (static_cast<size_t>(cmd.firstIndex) + cmd.indexCount > list.indices.size()) {
                    Log::Error("UI draw command past the index list (", cmd.firstIndex, "+", cmd.indexCount,
                               ")");
                    continue;
                }
                if (cmd.clip) {
                    // Rounds outwards, so a pixel that the clip rectangle only partly covers is
                    // still drawn. With sx = 2, clipX = 10.25 and clipW = 20 run from 20.5 to
                    // 60.5, which becomes 20 to 61, plus vp.x.
                    int x0 = vp.x + static_cast<int>(std::floor(cmd.clipX * sx));
                    int y0 = vp.y + static_cast<int>(std::floor(cmd.clipY * sy));
                    int x1 = vp.x + static_cast<int>(std::ceil((cmd.clipX + cmd.clipW) * sx));
                    int y1 = vp.y + static_cast<int>(std::ceil((cmd.clipY + cmd.clipH) * sy));
                    // Limits the clip to the screen area, so the UI cannot draw on the letterbox
                    // bars. A rectangle with nothing left is skipped here, since glScissor rejects
                    // negative sizes.
                    x0 = std::max(x0, vp.x);
                    y0 = std::max(y0, vp.y);
                    x1 = std::min(x1, vp.x + vp.width);
                    y1 = std::min(y1, vp.y + vp.height);
                    if (x1 <= x0 || y1 <= y0) continue;
                    glScissor(x0, y0, x1 - x0, y1 - y0);
                } else {
                    glScissor(vp.x, vp.y, vp.width, vp.height);
                }
                // Nested masks: a mask writes ref inside its parent's area (ref - 1), a masked graphic
                // draws where the value is ref, and a clear steps the area back to ref - 1.
                switch (cmd.stencil) {
                    case UiStencil::None:
                        glDisable(GL_STENCIL_TEST);
                        break;
                    case UiStencil::Write:
                        glEnable(GL_STENCIL_TEST);
                        // Testing for ref - 1 also keeps overlapping triangles of one mask from
                        // counting twice: with ref = 1 the first raises a pixel from 0 to 1, and
                        // the second then finds 1 and leaves it alone. A nested mask with ref = 2
                        // passes only where the parent left 1. The clear works in the same way
                        // downwards.
                        glStencilFunc(GL_EQUAL, cmd.stencilRef - 1, 0xff);
                        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
                        break;
                    case UiStencil::Test:
                        glEnable(GL_STENCIL_TEST);
                        glStencilFunc(GL_EQUAL, cmd.stencilRef, 0xff);
                        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                        break;
                    case UiStencil::Clear:
                        glEnable(GL_STENCIL_TEST);
                        glStencilFunc(GL_EQUAL, cmd.stencilRef, 0xff);
                        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
                        break;
                    case UiStencil::TestNotEqual:
                        glEnable(GL_STENCIL_TEST);
                        glStencilFunc(GL_NOTEQUAL, cmd.stencilRef, 0xff);
                        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                        break;
                }
                GLboolean cw = cmd.colorWrite ? GL_TRUE : GL_FALSE;
                // With colour writes off a mask shapes the stencil without being seen.
                glColorMask(cw, cw, cw, cw);
                bool writesStencil = cmd.stencil == UiStencil::Write || cmd.stencil == UiStencil::Clear;
                // Commands that change the stencil drop nearly transparent fragments, so a texel
                // with alpha 0.005 is not counted as part of the mask. Others get -1, which
                // discards nothing. Write and Clear must use the same limit, or a clear would not
                // undo exactly what its mask wrote.
                glUniform1f(I.ui.alphaClip, writesStencil ? 0.01f : -1.0f);
                glBindTexture(GL_TEXTURE_2D, I.TextureOf(cmd.texture));
                glDrawElements(GL_TRIANGLES, cmd.indexCount, GL_UNSIGNED_INT,
                               (void*)(static_cast<size_t>(cmd.firstIndex) * sizeof(uint32_t)));
                ++stats_.drawCalls;
                ++stats_.uiCommands;
            }
            stats_.uiVertices += static_cast<int>(list.vertices.size());
        }
        glBindVertexArray(0);
        // Stencil test, scissor and colour mask are not covered by the state cache, so they are
        // put back here by hand.
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        I.uiLists.clear();
    }
    // The frame's commands go to the driver at its end, and the next frame waits for them (see
    // BeginFrame).
    if (I.frameFence) glDeleteSync(I.frameFence);
    I.frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    // Keeps the finished frame's counts, because stats_ is zeroed by the next BeginFrame.
    lastStats_ = stats_;
}

// Returns the screen area without the letterbox bars as RGBA, top row first, and sets size to
// match. The read waits until the GPU has finished drawing, so it is costly during play. An empty
// area gives an empty vector and makes no GL call.
std::vector<uint8_t> GlRenderer::ReadScreen(glm::ivec2& size) {
    const ScreenViewport& vp = impl_->screen;
    size = {vp.width, vp.height};
    std::vector<uint8_t> rows(static_cast<size_t>(vp.width) * vp.height * 4);
    if (rows.empty()) return rows;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(vp.x, vp.y, vp.width, vp.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's first row is the bottom one.
    size_t stride = static_cast<size_t>(vp.width) * 4;
    std::vector<uint8_t> line(stride);
    // Swaps rows from the outside in, using one spare row. At height 5 it swaps rows 0 and 4, then
    // 1 and 3, and row 2 stays where it is.
    for (int y = 0; y < vp.height / 2; ++y) {
        uint8_t* a = rows.data() + y * stride;
        uint8_t* b = rows.data() + (vp.height - 1 - y) * stride;
        std::memcpy(line.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, line.data(), stride);
    }
    return rows;
}

}  // namespace engine
