/*
 * Checks how renderers share or copy a material and how property names alias, then the JSON
 * loaders of materials and meshes, and last the shape of the built-in cube. The loader tests are
 * tables that pair a document with a fragment of the expected error, where an empty fragment means
 * the document must load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Two renderers use one material owned by the fixture, so a change made through one of them shows
// whether it reached the other.
class MaterialTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        shared.SetColor("_Color", Color::white());
        a = Make("A")->AddComponent<MeshRenderer>();
        b = Make("B")->AddComponent<MeshRenderer>();
        a->SetSharedMaterial(&shared);
        b->SetSharedMaterial(&shared);
    }
    Material shared;
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(MaterialTest, MaterialCopiesOnFirstUseSharedMaterialChangesEveryUser) {
    Material* own = a->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(a->material(), own);  // one copy, not one per call
    own->SetColor("_Color", Color::red());
    EXPECT_EQ(shared.GetColor("_Color"), Color::white());
    EXPECT_EQ(b->sharedMaterial()->GetColor("_Color"), Color::white());
    EXPECT_EQ(a->sharedMaterial(), own);  // the renderer now uses its copy

    // The renderer a left the shared material at its first material() call, so this change reaches
    // b but not a, which stays red.
    shared.SetColor("_Color", Color::blue());
    EXPECT_EQ(b->sharedMaterial()->GetColor("_Color"), Color::blue());
    EXPECT_EQ(a->sharedMaterial()->GetColor("_Color"), Color::red());
}

TEST_F(MaterialTest, BaseNamesAliasTheMainProperties) {
    // Written under one name and read under the other, so both must lead to the same stored value.
    shared.SetColor("_BaseColor", Color::green());
    EXPECT_EQ(shared.GetColor("_Color"), Color::green());
    Texture* t = Texture::Builtin("white");
    shared.SetTexture("_BaseMap", t);
    EXPECT_EQ(shared.mainTexture(), t);
    EXPECT_FLOAT_EQ(shared.GetFloat("Top_Position"), 0.35f);  // shader default when unset
    EXPECT_FLOAT_EQ(shared.GetFloat("NoSuch"), 0.0f);
}

TEST(MaterialJson, ReportsTheBadField) {
    struct Case {
        const char* json;
        const char* error;  // empty: loads
    };
    // The bad rows each hold one fault, and the fragment starts with the path of the field, so a
    // message that blames another field fails.
    const Case cases[] = {
        {R"({"shader": "Lit", "colors": {"_Color": "#FF8800"}, "floats": {"_RimPower": 2}})", ""},
        {R"({"shader": "Glass"})", "shader: unknown shader"},
        {R"({"colors": {"_Color": "orange"}})", "colors._Color: expected"},
        {R"({"floats": {"_RimPower": "high"}})", "floats._RimPower: expected a number"},
        {R"({"textures": {"_MainTex": "textures/missing.png"}})", "textures._MainTex: cannot load texture"},
        {R"({"renderQueue": 2.5})", "renderQueue: expected an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Material m;
        std::string error;
        // The texture loader returns null for every path, so the texture row fails without
        // touching the disk.
        bool ok = m.FromJson(nlohmann::json::parse(c.json), error, [](const std::string&) -> Texture* { return nullptr; });
        EXPECT_EQ(ok, std::string(c.error).empty());
        // Searching for an empty fragment finds it at position 0, so the good row passes here; its
        // success is decided by the check of ok above.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(MeshJson, ReportsTheBadField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // With a single vertex the only valid index is 0, so [0,0,1] fails at its third entry,
    // reported as triangles[2]. The bone row names bone 1 while bindposes is empty, and the blend
    // shape frame has no deltas for its one vertex.
    const Case cases[] = {
        {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2]})", ""},
        {R"({"vertices": [[0,0,0],[1,0]], "triangles": []})", "vertices[1]: expected 3 numbers"},
        {R"({"vertices": [[0,0,0]], "triangles": [0,0,1]})", "triangles[2]: not a vertex index"},
        {R"({"vertices": [[0,0,0]], "triangles": [0,0]})", "three per triangle"},
        {R"({"vertices": [[0,0,0]], "uv": [[0,0],[1,1]]})", "uv: 2 entries for 1 vertices"},
        {R"({"vertices": [[0,0,0]], "boneWeights": [{"bones": [1], "weights": [1]}], "bindposes": []})",
         "bone 1 has no bind pose"},
        {R"({"vertices": [[0,0,0]], "blendShapes": [{"name": "Fat", "frames": [{"deltaVertices": []}]}]})",
         "blendShapes[0].frames[0]: needs one delta per vertex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Mesh m;
        std::string error;
        EXPECT_EQ(m.FromJson(nlohmann::json::parse(c.json), error), std::string(c.error).empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(MeshPrimitives, CubeFacesPointOutward) {
    auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    const auto& t = cube->GetTriangles(0);
    // Six faces of two triangles with three indices each make 36.
    ASSERT_EQ(t.size(), 36u);
    for (size_t i = 0; i < t.size(); i += 3) {
        Vector3 a = cube->vertices[t[i]], b = cube->vertices[t[i + 1]], c = cube->vertices[t[i + 2]];
        // Clockwise from the front in a left-handed world: the winding normal points out.
        Vector3 n = Vector3::Cross(b - a, c - a);
        // The cube is centred on the origin, so the middle of a triangle, taken as a vector,
        // points away from the inside. A positive dot product means the normal points the same
        // way; a reversed triangle gives a negative one, and a triangle without area gives zero
        // and fails too.
        EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
    }
    EXPECT_EQ(cube->bounds().size(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace heft
