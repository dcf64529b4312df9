/*
 * Bakes a small walled level into a navigation mesh and checks path queries, walking agents and
 * error messages against it. The fixture registers the navigation system and gives one surface its
 * boxes, but bakes nothing itself. The mesh appears on the first Step or on a direct BuildNavMesh
 * call, so one of these has to come before a path query or SetDestination. After that the agents
 * and the static NavMesh queries both answer from the baked mesh, while the system reports whether
 * it is built and how many polygons it has.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// A 20 x 20 m floor (top at y = 0) with a wall across the middle: x -4..4, z -0.5..0.5.
class NavigationTest : public test::TestWorld {
protected:
    // The boxes are given by centre and full size: the floor centred at y = -0.5 and 1 m thick has
    // its top at 0, and the wall centred at y = 1 stands from 0 to 2.
    void SetUp() override {
        TestWorld::SetUp();
        nav = &engine->AddSystem<NavigationSystem>(0);
        level = Make("Level");
        surface = level->AddComponent<NavMeshSurface>();
        surface->AddBox({0, -0.5f, 0}, {20, 1, 20});
        surface->AddBox({0, 1, 0}, {8, 2, 1});
    }
    // The object is moved before the agent component is added, so the component starts out at the
    // wanted place. The agent still needs a Step before it is on the mesh.
    NavMeshAgent* MakeAgent(Vector3 at, const std::string& name = "Agent") {
        GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Tests the wall's footprint only and ignores height. A margin of 0.2 widens it to 4.2 m
    // either way in x and 0.7 m in z, so cutting close past a corner counts as a hit too.
    static bool InsideWall(Vector3 p, float margin) {
        return std::fabs(p.x) < 4.0f + margin && std::fabs(p.z) < 0.5f + margin;
    }

    NavigationSystem* nav = nullptr;
    GameObject* level = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavigationTest, SurfaceBakesOnTheFirstFrameAndPlacesWaitingAgents) {
    NavMeshAgent* agent = MakeAgent({3, 0, -6});
    EXPECT_FALSE(nav->built());
    EXPECT_FALSE(agent->isOnNavMesh());
    Step();
    EXPECT_TRUE(nav->built());
    EXPECT_GT(nav->polygonCount(), 0);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(LogContains("no navigation mesh near")) << "an agent waiting for the bake is not off the mesh";

    NavMeshHit hit;
    // The point is 1 m above open floor, within the 2 m reach, and the hit must come down to floor
    // height.
    EXPECT_TRUE(NavMesh::SamplePosition({5, 1, 5}, hit, 2.0f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    // From the middle of the wall the floor is 1 m below and the wall top 1 m above, so a reach of
    // 0.5 m finds neither.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 1, 0}, hit, 0.5f)) << "the wall top is out of reach of the floor";
    EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, hit, 2.0f));
}

TEST_F(NavigationTest, AgentWalksAroundTheWallAndStopsWithinStoppingDistance) {
    // Both passes share one world, so each makes its own agent and removes it at the end.
    for (float stopping : {0.0f, 1.5f}) {
        SCOPED_TRACE(stopping);
        NavMeshAgent* agent = MakeAgent({1, 0, -6});
        agent->stoppingDistance = stopping;
        Step();
        ASSERT_TRUE(agent->SetDestination({1, 0, 6}));
        EXPECT_TRUE(agent->hasPath());
        float widest = 0.0f;
        bool hitWall = false;
        // The frame limit makes a stuck agent fail the arrival check below instead of looping
        // forever. A cleared path is the sign of arrival.
        for (int frame = 0; frame < 600 && agent->hasPath(); ++frame) {
            Step();
            const Vector3 p = agent->transform()->position();
            // Start and goal are both at x = 1 and the wall ends at x = 4, so only a detour can
            // bring this above 4.
            widest = std::max(widest, std::fabs(p.x));
            hitWall = hitWall || InsideWall(p, 0.2f);
        }
        EXPECT_FALSE(agent->hasPath()) << "never arrived";
        EXPECT_FALSE(hitWall) << "walked through the wall";
        EXPECT_GT(widest, 4.0f) << "went around the end of the wall";
        const Vector3 end = agent->transform()->position();
        const float left = Vector3::Distance(end, agent->destination());
        // With a stopping distance of 1.5 the two bounds leave 1.0 to 1.6 m to the goal; with 0
        // the agent must end within 0.1 m of it.
        EXPECT_LE(left, stopping + 0.1f);
        if (stopping > 0) {
            EXPECT_GT(left, stopping - 0.5f) << "stopped where it was told, not at the destination";
        }
        EXPECT_NEAR(end.y, 0.0f, 0.15f);
        EXPECT_GT(agent->transform()->forward().z, 0.5f) << "turned to face the way it walked";
        Step(30);
        EXPECT_LT(Vector3::Distance(agent->transform()->position(), end), 0.05f) << "kept moving after arriving";
        // The Step after Destroy lets a frame pass, so the next agent does not meet this one.
        Object::Destroy(agent->gameObject());
        Step();
    }
}

TEST_F(NavigationTest, StoppedAgentKeepsItsPathAndResumes) {
    // At x = 6 the way to the goal passes the end of the wall, so the path is straight and the
    // test is about stopping alone.
    NavMeshAgent* agent = MakeAgent({6, 0, -6});
    Step();
    ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
    Step(20);
    agent->isStopped = true;
    Step(30);  // brakes
    // Taken only after the braking frames, since an agent with speed left would still roll on. The
    // next 30 frames must then hold it within 1 cm.
    const Vector3 held = agent->transform()->position();
    Step(30);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), held), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    StepSeconds(6.0f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), agent->destination()), 0.2f);
}

TEST_F(NavigationTest, WarpAndOffMeshRequests) {
    NavMeshAgent* agent = MakeAgent({6, 0, -6});
    // The floor ends at 10 m, so this agent starts 50 m outside it in both x and z and cannot be
    // placed.
    NavMeshAgent* lost = MakeAgent({60, 0, 60}, "Lost");
    Step();
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_TRUE(LogContains("NavMeshAgent on 'Lost': no navigation mesh near"));
    EXPECT_FALSE(lost->SetDestination({0, 0, -6}));
    EXPECT_FALSE(agent->SetDestination({60, 0, 60})) << "no mesh near the target";

    ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
    EXPECT_TRUE(agent->Warp({-6, 0, -6}));
    EXPECT_FALSE(agent->hasPath()) << "a warp clears the path";
    EXPECT_NEAR(agent->transform()->position().x, -6.0f, 0.01f);
    // More frames after the warp show that nothing drags the agent back to its old place or along
    // its old path.
    Step(10);
    EXPECT_NEAR(agent->transform()->position().x, -6.0f, 0.01f);
    EXPECT_FALSE(agent->Warp({60, 0, 60}));
    // An agent that never found the mesh is not lost for good: a warp to a point on it puts it
    // there.
    EXPECT_TRUE(lost->Warp({-6, 0, 6}));
    EXPECT_TRUE(lost->isOnNavMesh());
}

TEST_F(NavigationTest, RadiusChangesAtRunTimePushAgentsApart) {
    NavMeshAgent* a = MakeAgent({-7, 0, -7}, "A");
    NavMeshAgent* b = MakeAgent({-5.8f, 0, -7}, "B");
    Step(30);
    const float before = Vector3::Distance(a->transform()->position(), b->transform()->position());
    EXPECT_NEAR(before, 1.2f, 0.05f) << "two small agents a little apart stay put";
    // Two radii of 1 m need 2 m between centres, but the agents stand 1.2 m apart. The check asks
    // for more than 1.8 m, leaving a little slack.
    a->radius = b->radius = 1.0f;
    a->height = b->height = 3.0f;
    Step(60);
    EXPECT_GT(Vector3::Distance(a->transform()->position(), b->transform()->position()), 1.8f);
}

TEST_F(NavigationTest, RebakeOnRequestAndBakeErrors) {
    Step();
    ASSERT_TRUE(nav->built());
    std::vector<Vector3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -6}, {1, 0, 6}, corners));
    // Three corners are the start, at least one turn and the goal.
    EXPECT_GE(corners.size(), 3u) << "the path turns around the wall";

    // Without the wall the way is straight.
    surface->ClearSources();
    surface->AddBox({0, -0.5f, 0}, {20, 1, 20});
    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -6}, {1, 0, 6}, corners));
    // The vector still held the earlier path, so exactly 2 also means that CalculatePath replaces
    // its contents.
    EXPECT_EQ(corners.size(), 2u);

    // Winding decides which side is up: the cross product of the first two edges must point to +y.
    // For the last case, (10, 0, 0) x (0, 0, 10) gives y = -100, facing down.
    const struct {
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        const char* error;
    } cases[] = {
        {{}, {}, "bake failed: no geometry to bake"},
        // A wall standing on its edge has nothing to walk on.
        {{{0, 0, 0}, {0, 5, 0}, {5, 0, 0}}, {0, 1, 2}, "bake failed: no walkable surface"},
        // Wound the wrong way round: the floor faces down.
        {{{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, {0, 1, 2}, "bake failed: no walkable surface"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        surface->ClearSources();
        surface->AddTriangles(c.vertices, c.indices);
        EXPECT_FALSE(surface->BuildNavMesh());
        EXPECT_TRUE(LogContains(std::string("NavMeshSurface on 'Level': ") + c.error)) << logLines().back();
        EXPECT_TRUE(nav->built()) << "a failed bake keeps the old mesh";
    }
    // Bad indices are reported when they are added, so no bake is needed before looking at the
    // log.
    surface->AddTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 7});
    EXPECT_TRUE(LogContains("triangle index 7 is outside the 3 vertices; skipped"));
    surface->AddTriangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1});
    EXPECT_TRUE(LogContains("2 triangle indices are not whole triangles; skipped"));
}

// A reload bakes the same level again and gets the tile of the last bake; other geometry in
// between is baked afresh, so the kept tile never answers for a different level.
TEST_F(NavigationTest, BakingTheSameGeometryAgainGivesTheSameMeshAndOtherGeometryItsOwn) {
    // EXPECT is used here because a gtest ASSERT returns without a value and would not compile in
    // a lambda that returns the corners. Callers check the size before indexing.
    auto pathCorners = [&] {
        std::vector<Vector3> corners;
        EXPECT_TRUE(NavMesh::CalculatePath({1, 0, -6}, {1, 0, 6}, corners));
        return corners;
    };
    // Clears first, because boxes add up and a second call would otherwise bake the geometry twice
    // over.
    auto withWall = [&] {
        surface->ClearSources();
        surface->AddBox({0, -0.5f, 0}, {20, 1, 20});
        surface->AddBox({0, 1, 0}, {8, 2, 1});
    };
    withWall();
    ASSERT_TRUE(surface->BuildNavMesh());
    const int polygons = nav->polygonCount();
    const std::vector<Vector3> around = pathCorners();
    ASSERT_GE(around.size(), 3u);
    // The order matters: the wall level comes back once directly after itself and once after a
    // different level was baked in between.
    const struct {
        const char* name;
        bool wall;
    } steps[] = {{"same level again", true}, {"a level without the wall", false}, {"the first level again", true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.wall) {
            withWall();
        } else {
            surface->ClearSources();
            surface->AddBox({0, -0.5f, 0}, {20, 1, 20});
        }
        ASSERT_TRUE(surface->BuildNavMesh());
        const std::vector<Vector3> corners = pathCorners();
        if (step.wall) {
            EXPECT_EQ(nav->polygonCount(), polygons);
            ASSERT_EQ(corners.size(), around.size());
            for (size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(corners[i], around[i]) << i;
        } else {
            EXPECT_EQ(corners.size(), 2u) << "the straight way, not the kept tile's";
        }
    }
}

// The level's own colliders make the mesh: static ones block, moving bodies, triggers
// and colliders on layers the surface leaves out do not.
TEST_F(NavigationTest, StaticCollidersOnChosenLayersShapeTheMesh) {
    // Drops the fixture's boxes, so that the colliders made below are the only geometry.
    surface->ClearSources();
    // All layers except 8, the one the Hidden box is put on.
    surface->layerMask = ~(1u << 8);
    auto box = [&](const char* name, Vector3 at, Vector3 size) {
        GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    };
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // Long in z until it is turned: the 90 degrees about y bring its 8 m across x, from -4 to 4. A
    // bake that ignored rotation would leave it only 1 m wide there.
    GameObject* wall = box("Wall", {0, 1, 0}, {1, 2, 8});
    wall->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // across the way, as before
    box("Trigger", {6, 1, 0}, {4, 2, 1})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    box("Crate", {6, 1, 3}, {4, 2, 1})->AddComponent<Rigidbody>();
    box("Hidden", {6, 1, -3}, {4, 2, 1})->SetLayer(8);
    Step();
    ASSERT_TRUE(nav->built());
    std::vector<Vector3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -6}, {1, 0, 6}, corners));
    EXPECT_GE(corners.size(), 3u) << "the rotated wall blocks";
    // The last three boxes each span x = 4 to 8, at z = 0, 3 and -3, so the line x = 6 runs
    // through all of them. One that blocked would add a corner.
    ASSERT_TRUE(NavMesh::CalculatePath({6, 0, -6}, {6, 0, 6}, corners));
    EXPECT_EQ(corners.size(), 2u) << "trigger, rigid body and left-out layer do not block";
}

}  // namespace
}  // namespace heft
