/*
 * Tests what is built along a track: the road meshes with their colliders and materials, items
 * placed at even distances, and the border splines on both sides. The road tests run a PathManager
 * over a three-section track, let a few frames pass and then inspect the generated objects, or
 * build a mesh straight from a path. The border and spawner tests set up a spline by hand and
 * compare positions and handles with worked values.
 */
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/CurveSpawner.h"
#include "game/runner/PathBorderGenerator.h"
#include "tests/game/runner/RunnerFixture.h"

namespace heft::test {
namespace {

class RoadsTest : public RunnerWorld {
protected:
    void SetUp() override {
        RunnerWorld::SetUp();
        // The raycasts and colliders in these tests need the physics system running in the engine.
        engine->AddSystem<PhysicsWorld>(100);
    }
    // Straight, gap without road, straight: 30 m along +z.
    PathManager* GappedTrack() {
        NormalSection* road = Section("Road", StraightPoints(10));
        NormalSection* gap = Section("Gap", StraightPoints(10), SectionTag::NonRoad);
        SectionSpawner* sp = Spawner({road, gap, road}, 3);
        // Ordered selection keeps the gap in the middle: road from 0 to 10, gap from 10 to 20,
        // road from 20 to 30.
        sp->selectionType = SectionSpawner::SectionSelectionType::Ordered;
        PathManager* m = Manager(sp, true);
        // The manager gets pointers to the fixture's own materials, which lets a test compare them
        // by address.
        m->roadMat = &top;
        m->undersideMat = &under;
        return m;
    }
    // Looks only at the first triangle of the submesh. For example, a = (0,0,0), b = (0,0,1), c =
    // (1,0,0) gives the cross product (0,1,0), so that face points up.
    static Vector3 FaceNormal(const Mesh& mesh, int submesh) {
        const auto& t = mesh.GetTriangles(submesh);
        const Vector3 a = mesh.vertices[t[0]], b = mesh.vertices[t[1]], c = mesh.vertices[t[2]];
        return Vector3::Cross(b - a, c - a).normalized();  // clockwise faces the viewer
    }
    Material top{"Lit"}, under{"Lit"};
};

TEST_F(RoadsTest, AGapSplitsTheRoadInTwoNumberedMeshesThatStopAndStartAtIt) {
    PathManager* m = GappedTrack();
    Step(3);
    const auto& roads = m->roadGenerator->Roads();
    ASSERT_EQ(roads.size(), 2u);
    EXPECT_EQ(roads[0]->name(), "Road Mesh Holder 1");
    EXPECT_EQ(roads[1]->name(), "Road Mesh Holder 2");
    const Bounds first = roads[0]->GetComponent<MeshFilter>()->mesh()->bounds();
    const Bounds second = roads[1]->GetComponent<MeshFilter>()->mesh()->bounds();
    EXPECT_NEAR(first.min().z, 0, 1e-3f);
    EXPECT_NEAR(first.max().z, 10, 1e-3f);  // ends on the gap's first point
    EXPECT_NEAR(second.min().z, 20, 1e-3f);  // starts at the first road point after it
    EXPECT_NEAR(second.max().z, 30, 1e-3f);
    // The counter runs on: the next road is number 3.
    EXPECT_EQ(m->roadGenerator->CreatePath(*m->curve.Get())->name(), "Road Mesh Holder 3");
}

TEST_F(RoadsTest, RoadWidthIsTwiceTheHalfWidthAndItsDepthTheThickness) {
    struct Case {
        float width, thickness;
    };
    // The negative width checks that only its size counts: -1.0 still gives a road 2 wide with its
    // faces turned the right way.
    for (Case c : {Case{0.4f, 0.15f}, Case{2.0f, 0.5f}, Case{-1.0f, 0.2f}}) {
        SCOPED_TRACE(c.width);
        const VertexPath path = VertexPath::Build(BezierPath::Through({{0, 0, 0}, {0, 0, 10}}, false), 0.5f);
        Mesh mesh;
        M_RoadMeshCreator::BuildMesh(path, c.width, c.thickness, false, mesh);
        mesh.RecalculateBounds();
        EXPECT_NEAR(mesh.bounds().size().x, 2 * std::fabs(c.width), 1e-4f);
        EXPECT_NEAR(mesh.bounds().size().y, c.thickness, 1e-4f);
        EXPECT_NEAR(mesh.bounds().max().y, 0, 1e-5f);  // the top lies on the path
        // Each path point gives eight vertices. A path of three points would have 24 vertices and
        // two segments, hence 12 indices on top, 12 below and 24 on the sides.
        EXPECT_EQ(mesh.vertices.size(), static_cast<size_t>(path.count()) * 8);
        ASSERT_EQ(mesh.subMeshCount(), 3);
        // Two triangles per segment on top and below, four on the sides.
        const size_t segments = static_cast<size_t>(path.count() - 1);
        EXPECT_EQ(mesh.GetTriangles(0).size(), segments * 6);
        EXPECT_EQ(mesh.GetTriangles(1).size(), segments * 6);
        EXPECT_EQ(mesh.GetTriangles(2).size(), segments * 12);
        // The submeshes come in the order top, underside, sides, and the materials must follow the
        // same order. The first side triangle belongs to the left side.
        EXPECT_LT(Vector3::Distance(FaceNormal(mesh, 0), Vector3::up()), 1e-4f);
        EXPECT_LT(Vector3::Distance(FaceNormal(mesh, 1), Vector3::down()), 1e-4f);
        EXPECT_LT(Vector3::Distance(FaceNormal(mesh, 2), Vector3::left()), 1e-4f);
    }
}

TEST_F(RoadsTest, TheColliderIsTheMeshAndTheRoadCarriesItsMaterials) {
    PathManager* m = GappedTrack();
    // Set before the steps in which the road is generated, so the mesh is built with a half-width
    // of 1.5.
    m->roadWidth = 1.5f;
    Step(3);
    GameObject* road = m->roadGenerator->Roads()[0].Get();
    const Mesh* mesh = road->GetComponent<MeshFilter>()->mesh();
    const MeshCollider* collider = road->GetComponent<MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->vertices(), mesh->vertices);
    // The collider holds one flat index list: the three submeshes joined in order.
    std::vector<int> all;
    for (int s = 0; s < 3; ++s)
        for (uint32_t i : mesh->GetTriangles(s)) all.push_back(static_cast<int>(i));
    EXPECT_EQ(collider->triangles(), all);
    const auto& mats = road->GetComponent<MeshRenderer>()->sharedMaterials();
    // The sides share the underside's material, so it appears twice.
    EXPECT_EQ(std::vector<Material*>(mats.begin(), mats.end()), (std::vector<Material*>{&top, &under, &under}));
    // Something falling onto the road lands on its top; the gap lets it through.
    Physics::SyncTransforms();
    RaycastHit hit;
    // x = 1.4 lies just inside the half-width of 1.5, and 1.6 below just outside. z = 15 is in the
    // middle of the gap.
    ASSERT_TRUE(Physics::Raycast({1.4f, 5, 5}, Vector3::down(), hit, 10));
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 5, 15}, Vector3::down(), 10));
    EXPECT_FALSE(Physics::Raycast({1.6f, 5, 5}, Vector3::down(), 10));
}

TEST_F(RoadsTest, CountFourStandsAtQuarterRatiosFromTheStart) {
    GameObject* track = Make("Track");
    BezierSpline* spline = AddSpline(track, StraightPoints(100));
    auto* cursor = track->AddComponent<SplineCursor>();
    cursor->spline = spline;
    GameObject* marker = Make("Marker");
    // The cursor moves this marker along the spline, and the spawner reads its places from the
    // same transform.
    cursor->followers.emplace_back(marker->transform());
    GameObject* item = Make("Coin", templates->transform());
    auto* spawner = Make("Spawner")->AddComponent<CurveSpawner>();
    spawner->cursor = cursor;
    spawner->CursorTransform = marker->transform();
    spawner->ItemsToSpawn.emplace_back(item);
    spawner->Count = 4;
    spawner->ObjectName = "Coins";
    spawner->Spawn();
    // The items are read only after several frames, not straight after Spawn().
    Step(6);
    ASSERT_EQ(spawner->Spawned().size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        // The ratios are k / 4, so on 100 m the items stand at 0, 25, 50 and 75; none stands at
        // the end.
        EXPECT_NEAR(spawner->Spawned()[k]->transform()->position().z, 25.0f * static_cast<float>(k), 1e-3f) << k;
        EXPECT_EQ(spawner->Spawned()[k]->transform()->parent()->gameObject()->name(), "Coins");
    }
}

TEST_F(RoadsTest, BordersLengthenTheOutsideHandlesOfABendAndShortenTheInside) {
    GameObject* track = Make("Track");
    // Straight on, then bending 45 degrees to the left at the middle point.
    BezierSpline* main = AddSpline(track, {{{0, 0, 0}, {0, 0, 3}}, {{0, 0, 10}, {-2, 0, 2}}, {{-10, 0, 20}, {-2, 0, 2}}});
    GameObject* go = Make("Borders");
    auto* borders = go->AddComponent<PathBorderGenerator>();
    // The border width adds to the road's half-width: 0.4 + 0.2 = 0.6 sideways, while the height
    // lifts the border by 0.3.
    borders->width = 0.2f;
    borders->height = 0.3f;
    borders->rightBorder = Make("Right")->AddComponent<BezierSpline>();
    borders->leftBorder = Make("Left")->AddComponent<BezierSpline>();
    borders->GenerateBorder(*main);  // no track manager: a road half-width of 0.4
    BezierSpline* right = borders->rightBorder.Get();
    BezierSpline* left = borders->leftBorder.Get();
    // Each border gets one point for each point of the track.
    ASSERT_EQ(right->pointCount(), 3);
    ASSERT_EQ(left->pointCount(), 3);
    // The first point stands beside the start, 0.6 out and 0.3 up.
    EXPECT_LT(Vector3::Distance(right->GetPointPosition(0), {0.6f, 0.3f, 0}), 1e-4f);
    EXPECT_LT(Vector3::Distance(left->GetPointPosition(0), {-0.6f, 0.3f, 0}), 1e-4f);
    // The track's own handle at the middle point. In a bend to the left the right border is
    // outside, so its handle grows to (-2.88, 0, 2.88), while the left one shrinks to (-1.08, 0,
    // 1.08). handle1 points backwards, hence the negative factors.
    const Vector3 s{-2, 0, 2};
    EXPECT_LT(Vector3::Distance(right->GetPoint(1).handle2, s * 1.44f), 1e-4f);
    EXPECT_LT(Vector3::Distance(right->GetPoint(1).handle1, s * -1.44f), 1e-4f);
    EXPECT_LT(Vector3::Distance(left->GetPoint(1).handle2, s * 0.54f), 1e-4f);
    EXPECT_LT(Vector3::Distance(left->GetPoint(1).handle1, s * -0.56f), 1e-4f);
    // Straight at the first point: the track's own handles.
    EXPECT_LT(Vector3::Distance(right->GetPoint(0).handle2, {0, 0, 3}), 1e-4f);
    // The angle is signed: a turn to the left of +z is positive, one to the right negative. The
    // limit of 44.9 leaves room for rounding around 45 degrees.
    EXPECT_GT(PathBorderGenerator::BendAngle({-1, 0, 1}, {0, 0, 1}), 44.9f);
    EXPECT_LT(PathBorderGenerator::BendAngle({1, 0, 1}, {0, 0, 1}), -44.9f);
}

}  // namespace
}  // namespace heft::test
