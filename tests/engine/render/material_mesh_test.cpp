/*
 * Checks the shared primitive meshes and their coarse versions, mesh editing, materials, and the
 * renderer that joins them. Primitives and materials are handed out shared, so much of this is
 * about what must stay untouched: a renderer makes its own material on first use and deforms a
 * mesh apart from the source. Bad input is expected to leave a log line or a failed result with a
 * message, not a half-applied change.
 */
#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/render/material.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Each shared primitive, and the coarse version of each rounded one.
std::vector<std::pair<PrimitiveType, std::shared_ptr<const Mesh>>> WithCoarse(
    std::initializer_list<PrimitiveType> types) {
    // A coarse mesh is listed under the same type as its full one, so a caller's expectations for
    // that type apply to both.
    std::vector<std::pair<PrimitiveType, std::shared_ptr<const Mesh>>> out;
    for (PrimitiveType t : types) {
        out.emplace_back(t, Primitives::Get(t));
        if (auto coarse = Primitives::CoarseOf(Primitives::Get(t).get())) out.emplace_back(t, coarse);
    }
    return out;
}

TEST(Primitives, EveryFaceFacesOutwardWithUnitNormals) {
    for (const auto& [type, mesh] : WithCoarse(
             {PrimitiveType::Box, PrimitiveType::Cylinder, PrimitiveType::Capsule, PrimitiveType::Sphere})) {
        ASSERT_TRUE(mesh);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& idx = mesh->triangles();
        ASSERT_EQ(v.size(), n.size()) << mesh->name;
        ASSERT_FALSE(idx.empty()) << mesh->name;
        for (size_t t = 0; t < idx.size(); t += 3) {
            vec3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
            // A capsule's triangles are measured from its core segment, y from -0.5 to 0.5, where
            // the round ends have their centres. A centre at y = 0.9 gives out.y = 0.4, one at y =
            // 0.2 gives 0. For the other shapes the factor is 0 and the origin is the reference.
            vec3 centre = (a + b + c) / 3.0f;
            vec3 face = glm::cross(b - a, c - a);
            // Front side is cross(b - a, c - a); for these convex solids it points away from the axis.
            vec3 out =
                centre - vec3(0, glm::clamp(centre.y, -0.5f, 0.5f) * (type == PrimitiveType::Capsule), 0);
            // A triangle off the caps at y = 1 and y = -1 belongs to the cylinder's side, where
            // outward is purely horizontal.
            if (type == PrimitiveType::Cylinder && std::abs(std::abs(centre.y) - 1.0f) > 1e-4f) out.y = 0;
            EXPECT_GT(glm::dot(face, out), 0) << mesh->name << " triangle " << t / 3;
            EXPECT_NEAR(glm::length(n[idx[t]]), 1.0f, 1e-4f);
            // The stored normal must lie on the face's front side, or lighting and winding would
            // disagree.
            EXPECT_GT(glm::dot(n[idx[t]], face), 0) << mesh->name;
        }
    }
    // The box also goes by the name "Cube", and the lookup returns the shared mesh itself, not a
    // copy.
    EXPECT_EQ(Primitives::Find("Cube"), Primitives::Get(PrimitiveType::Box));
    EXPECT_EQ(Primitives::Find("Teapot"), nullptr);
}

TEST(Primitives, SizesMatchTheDocumentedOnes) {
    struct Case {
        PrimitiveType type;
        vec3 min, max;
    } cases[] = {{PrimitiveType::Box, vec3(-0.5f), vec3(0.5f)},
                 {PrimitiveType::Sphere, vec3(-0.5f), vec3(0.5f)},
                 {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                 {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                 {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
                 {PrimitiveType::Disc, {-5, 0, -5}, {5, 0, 5}},
                 {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}};
    for (const Case& c : cases) {
        // The coarse version must fill the same bounds, so that exchanging it for the full one
        // does not change the object's extent.
        for (const auto& [type, mesh] : WithCoarse({c.type})) {
            const Mesh::Bounds& b = mesh->bounds();
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(b.min[i], c.min[i], 1e-4f) << mesh->name;
                EXPECT_NEAR(b.max[i], c.max[i], 1e-4f) << mesh->name;
            }
        }
    }
}

TEST(Primitives, OnlyTheSharedRoundedOnesHaveACoarseVersionWithFewerTriangles) {
    for (PrimitiveType t : {PrimitiveType::Cylinder, PrimitiveType::Capsule, PrimitiveType::Sphere}) {
        auto full = Primitives::Get(t);
        auto coarse = Primitives::CoarseOf(full.get());
        ASSERT_TRUE(coarse) << full->name;
        EXPECT_EQ(Primitives::CoarseOf(full.get()), coarse) << "shared";
        // Both sides count indices, three to a triangle, so the ratio is that of the triangles:
        // under three quarters.
        EXPECT_LT(coarse->triangles().size(), full->triangles().size() * 3 / 4) << full->name;
    }
    // A newly built sphere has the shape but is not the shared mesh, and the coarse version
    // belongs to the shared one. Box and disc have none, and null is accepted.
    const std::unique_ptr<Mesh> copy = Primitives::Build(PrimitiveType::Sphere);
    Mesh own;
    for (const Mesh* m : {Primitives::Get(PrimitiveType::Box).get(),
                          Primitives::Get(PrimitiveType::Disc).get(), static_cast<const Mesh*>(copy.get()),
                          static_cast<const Mesh*>(&own), static_cast<const Mesh*>(nullptr)})
        EXPECT_EQ(Primitives::CoarseOf(m), nullptr);
}

TEST(Mesh, BadIndicesAreRefusedAndNormalsRecalculate) {
    LogCapture log;
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    // Index 5 is past the three vertices, so the whole list is refused, not just the bad entry.
    m.SetTriangles({0, 1, 5});
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_TRUE(log.Contains("past the vertex count"));
    m.SetTriangles({0, 1, 2});
    // The version must grow when the normals change, so that a reader comparing versions can tell.
    uint64_t v = m.version();
    m.RecalculateNormals();
    EXPECT_GT(m.version(), v);
    for (const vec3& n : m.normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5f);  // (0,0,1) x (1,0,0) = +Y
}

TEST(Material, PropertiesByNameAndCamouflageColour) {
    Material m(Shader::Find("Camouflage"));
    EXPECT_EQ(m.GetColor("_Unset"), Color(1));
    EXPECT_EQ(m.GetFloat("_Unset"), 0.0f);
    m.SetColor(Material::kColor, {0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(m.EffectiveColor(), Color(0.2f, 0.4f, 0.6f, 1));  // camouflage alpha 0: own colour
    m.SetColor(Material::kCamouflageColor, {1, 0, 1, 1});
    // At alpha 1 the camouflage colour replaces the material's own completely.
    EXPECT_EQ(m.EffectiveColor(), Color(1, 0, 1, 1));
    m.SetFloat("_Glow", 0.5f);
    EXPECT_EQ(m.GetFloat("_Glow"), 0.5f);
    m.SetTexture(Material::kMainTex, 7);
    EXPECT_EQ(m.mainTexture(), 7u);
    EXPECT_TRUE(m.HasProperty("_Glow"));
    EXPECT_FALSE(m.IsTransparent());
    // Transparency follows the alpha of the material's own colour, even while the opaque
    // camouflage colour set above covers it.
    m.SetColor(Material::kColor, {1, 1, 1, 0.4f});  // fading cover
    EXPECT_TRUE(m.IsTransparent());
}

TEST(MeshRenderer, OwnMaterialOnFirstUseLeavesTheSharedOneAlone) {
    Engine engine;
    auto shared = Material::Create("Standard");
    shared->SetColor({1, 0, 0, 1});
    GameObject* a = CreateGameObject("a");
    GameObject* b = CreateGameObject("b");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    // Both slots hold the same material, to show that asking for the first one's own copy also
    // separates the second.
    ra->SetSharedMaterials({shared, shared});
    rb->SetSharedMaterial(shared);

    // This first call makes the renderer's own copies. Changing one must not reach the shared
    // material, which the other renderer still uses.
    Material* own = ra->material();
    ASSERT_NE(own, nullptr);
    own->SetColor({0, 1, 0, 1});
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(rb->sharedMaterial(), shared.get());
    EXPECT_EQ(ra->materials().size(), 2u);
    EXPECT_NE(ra->materials()[1].get(), shared.get());
    EXPECT_EQ(ra->material(), own);  // made once

    LogCapture log;
    auto* empty = CreateGameObject("c")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->material(), nullptr);
    EXPECT_TRUE(log.Contains("has no material"));
}

TEST(MeshRenderer, BlendShapeWeightsMoveVertices) {
    Engine engine;
    GameObject* go = CreateGameObject("a");
    auto* f = go->AddComponent<MeshFilter>();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh->SetTriangles({0, 2, 1});
    mesh->AddBlendShape({"up", {{0, 2, 0}, {0, 0, 0}, {0, 0, 0}}});
    f->SetMesh(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    // Weights are percentages: 50 of an offset of 2 lifts the first vertex by 1. The drawn mesh
    // carries the change, while the source mesh, which others may share, keeps y = 0.
    r->SetBlendShapeWeight(0, 50);
    EXPECT_NEAR(r->DrawnMesh()->vertices()[0].y, 1.0f, 1e-6f);
    EXPECT_EQ(mesh->vertices()[0].y, 0.0f);
    LogCapture log;
    // The mesh has one blend shape, so index 3 is logged as out of range.
    r->SetBlendShapeWeight(3, 10);
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST(MaterialLibrary, InlineDescriptionAndErrors) {
    auto ok = MaterialLibrary::FromJson(nlohmann::json::parse(R"({"shader":"Unlit/Transparent",
        "colors":{"_Color":"#00FF0040","_CamouflageColor":[1,0,0]},"floats":{"_Speed":2}})"),
                                        "fan");
    ASSERT_TRUE(ok) << ok.message();
    EXPECT_EQ((*ok)->shader().name, "Unlit/Transparent");
    // The last two hex digits are the alpha: 0x40 is 64, and 64 / 255 is about 0.251.
    EXPECT_NEAR((*ok)->color().a, 0x40 / 255.0f, 1e-4f);
    EXPECT_EQ((*ok)->GetFloat("_Speed"), 2.0f);
    LogCapture log;
    auto bad = MaterialLibrary::FromJson(nlohmann::json::parse(R"({"shader":"Nope"})"), "x");
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.message().find("unknown shader 'Nope'"), std::string::npos);
    // Text where a number belongs fails the whole material instead of being skipped.
    auto badFloat = MaterialLibrary::FromJson(nlohmann::json::parse(R"({"floats":{"_A":"x"}})"), "y");
    EXPECT_FALSE(badFloat);
}

}  // namespace
}  // namespace engine
