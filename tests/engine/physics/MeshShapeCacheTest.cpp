#include "engine/physics/MeshShapeCache.h"

#include <cmath>
#include <memory>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

struct Grid {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// A flat square of cells x cells at height y, 2 m cells, centred on the origin.
Grid FlatGrid(int cells, float y) {
    Grid g;
    const float half = static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) g.vertices.push_back({x * 2.0f - half, y, z * 2.0f - half});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            int i = z * (cells + 1) + x;
            g.triangles.insert(g.triangles.end(), {i, i + cells + 1, i + 1, i + 1, i + cells + 1, i + cells + 2});
        }
    return g;
}

GameObject* GridGround(const std::string& name, const Grid& grid, Vector3 position, Vector3 scale = Vector3::one()) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(position);
    g->transform()->SetLocalScale(scale);
    g->AddComponent<MeshCollider>()->SetMesh(grid.vertices, grid.triangles);
    return g;
}

struct ShareCase {
    const char* name;
    void (*change)(Grid&, Vector3&);
    bool shared;
};

TEST_F(PhysicsTest, MeshTreesAreSharedOnlyForTheSameTrianglesAtTheSameScale) {
    const ShareCase cases[] = {
        {"same triangles, same scale", [](Grid&, Vector3&) {}, true},
        {"one vertex a float step higher",
         [](Grid& g, Vector3&) { g.vertices[4].y = std::nextafter(g.vertices[4].y, 1.0f); }, false},
        {"one triangle wound the other way", [](Grid& g, Vector3&) { std::swap(g.triangles[0], g.triangles[1]); }, false},
        {"one triangle fewer", [](Grid& g, Vector3&) { g.triangles.resize(g.triangles.size() - 3); }, false},
        {"twice as wide", [](Grid&, Vector3& s) { s.x = 2.0f; }, false},
        {"mirrored (the same size)", [](Grid&, Vector3& s) { s.z = -1.0f; }, true},
        {"a scale Bullet treats as 1", [](Grid&, Vector3& s) { s.y = 1.0f + 1e-5f; }, true},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid base = FlatGrid(2, 0.0f);
        const auto first = MeshShapeCache::Get(base.vertices, base.triangles, Vector3::one());
        Grid other = base;
        Vector3 scale = Vector3::one();
        c.change(other, scale);
        const auto second = MeshShapeCache::Get(other.vertices, other.triangles, scale);
        EXPECT_EQ(first == second, c.shared);
    }
}

TEST_F(PhysicsTest, IdleMeshTreesStayForTheNextLoadAndTheOldestIdleOnesGo) {
    const Grid held = FlatGrid(1, -5.0f);
    const auto kept = MeshShapeCache::Get(held.vertices, held.triangles, Vector3::one());
    std::weak_ptr<const MeshColliderTree> first, last;
    for (size_t i = 0; i < MeshShapeCache::kIdleKept * 2; ++i) {
        const Grid g = FlatGrid(1, static_cast<float>(i));
        last = MeshShapeCache::Get(g.vertices, g.triangles, Vector3::one());
        if (i == 0) first = last;
    }
    // The oldest released tree is gone, the last one is still there for the same mesh, and
    // the held one was never dropped.
    EXPECT_TRUE(first.expired());
    const Grid again = FlatGrid(1, static_cast<float>(MeshShapeCache::kIdleKept * 2 - 1));
    EXPECT_EQ(MeshShapeCache::Get(again.vertices, again.triangles, Vector3::one()), last.lock());
    EXPECT_EQ(MeshShapeCache::Get(held.vertices, held.triangles, Vector3::one()), kept);
}

TEST_F(PhysicsTest, BoxesRestOnMeshesThatShareOrChangedTheirTriangles) {
    // Two grounds with the same triangles share one tree; then the second is raised by 1 m
    // (its collider gets new triangles) while the first keeps the old ones.
    const Grid low = FlatGrid(3, 0.0f);
    GridGround("A", low, {0, 0, 0});
    GameObject* b = GridGround("B", low, {20, 0, 0});
    GameObject* onA = DynamicBox("OnA", {0.3f, 3, 0.3f});
    GameObject* onB = DynamicBox("OnB", {20.3f, 3, 0.3f});
    StepSeconds(1.5f, 0.02f);
    EXPECT_NEAR(onA->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(onB->transform()->position().y, 0.5f, 0.02f);

    const Grid high = FlatGrid(3, 1.0f);
    b->GetComponent<MeshCollider>()->SetMesh(high.vertices, high.triangles);
    onB->transform()->SetPosition({20.3f, 4, 0.3f});
    StepSeconds(1.5f, 0.02f);
    EXPECT_NEAR(onA->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(onB->transform()->position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, ABoxRestsOnAScaledMeshWhereOnlyTheScaledMeshReaches) {
    // 6 x 6 m of triangles; the same triangles unscaled are under the other box. At twice the
    // width the scaled ground reaches x = 5 from its centre, the unscaled one only 3.
    const Grid grid = FlatGrid(3, 0.0f);
    GridGround("Unit", grid, {0, 0, 0});
    GridGround("Wide", grid, {20, 0, 0}, {2, 1, 2});
    GameObject* onUnit = DynamicBox("OnUnit", {0.3f, 3, 0.3f});
    GameObject* onWide = DynamicBox("OnWide", {25, 3, 0.3f});
    StepSeconds(1.5f, 0.02f);
    EXPECT_NEAR(onUnit->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(onWide->transform()->position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace heft::test
