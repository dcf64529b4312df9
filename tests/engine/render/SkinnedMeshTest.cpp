#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Two vertices; "Fat" pushes the first out by 2 m on x at full weight, with a half-way
// frame at 50 that pushes it only 0.5 m (so frames interpolate, not scale linearly).
std::unique_ptr<Mesh> TwoVertexMesh() {
    auto m = std::make_unique<Mesh>();
    m->vertices = {{1, 0, 0}, {0, 1, 0}};
    m->normals = {{1, 0, 0}, {0, 1, 0}};
    m->SetTriangles({0, 1, 0});
    m->AddBlendShapeFrame("Fat", 50, {{0.5f, 0, 0}, {0, 0, 0}});
    m->AddBlendShapeFrame("Fat", 100, {{2, 0, 0}, {0, 0, 0}});
    return m;
}

using SkinnedMeshTest = test::TestWorld;

TEST_F(SkinnedMeshTest, BlendShapeWeightMovesVerticesBetweenFrames) {
    auto mesh = TwoVertexMesh();
    auto* smr = Make("Body")->AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMesh(mesh.get());
    ASSERT_EQ(smr->GetBlendShapeIndex("Fat"), 0);
    EXPECT_EQ(smr->GetBlendShapeIndex("Thin"), -1);
    struct Case {
        float weight;
        float x;
    };
    const Case cases[] = {{0, 1}, {25, 1.25f}, {50, 1.5f}, {75, 2.25f}, {100, 3}, {250, 3}, {-10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        smr->SetBlendShapeWeight(0, c.weight);
        Mesh* out = smr->deformedMesh();
        ASSERT_NE(out, nullptr);
        EXPECT_NEAR(out->vertices[0].x, c.x, 1e-5f);
        EXPECT_NEAR(out->vertices[1].y, 1.0f, 1e-5f);  // untouched by the shape
    }
    EXPECT_EQ(mesh->vertices[0].x, 1.0f);  // the shared mesh never changes
    smr->SetBlendShapeWeight(7, 50);       // no such shape: ignored
}

TEST_F(SkinnedMeshTest, BonesCarryTheirWeightedVertices) {
    auto mesh = TwoVertexMesh();
    mesh->boneWeights = {{0, 0, 0, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0.5f, 0.5f, 0, 0}};
    mesh->bindposes = {Matrix4x4::identity(), Matrix4x4::identity()};
    GameObject* body = Make("Body");
    auto* smr = body->AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMesh(mesh.get());
    Transform* b0 = Make("b0", body->transform())->transform();
    Transform* b1 = Make("b1", body->transform())->transform();
    smr->bones = {b0, b1};
    EXPECT_NEAR(smr->deformedMesh()->vertices[1].x, 0.0f, 1e-5f);
    b1->SetLocalPosition({2, 0, 0});  // vertex 1 is half on bone 1
    Mesh* out = smr->deformedMesh();
    EXPECT_NEAR(out->vertices[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(out->vertices[1].x, 1.0f, 1e-5f);
    body->transform()->SetPosition({10, 0, 0});  // moving the whole body moves nothing locally
    EXPECT_NEAR(smr->deformedMesh()->vertices[1].x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace heft
