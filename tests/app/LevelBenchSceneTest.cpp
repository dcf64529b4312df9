// The level benchmark scene: the layout keeps the published rules, and the built scene
// plays as described (the walk, the camera, resting boxes, spinning behaviours).
#include <gtest/gtest.h>

#include <cmath>

#include "app/BenchRun.h"
#include "app/LevelBenchScene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace heft::app {
namespace {

using namespace level_bench;

// Distance from the world's vertical axis. Height is ignored, so the ring checks below hold for
// objects at any y.
float Radius(Vector3 p) { return std::sqrt(p.x * p.x + p.z * p.z); }

TEST(LevelBenchLayoutTest, HoldsThePublishedNumbersAndRings) {
    for (uint32_t seed : {1u, 7u, 123456u}) {
        SCOPED_TRACE(seed);
        const LevelBenchLayout l = MakeLevelBenchLayout(seed);
        ASSERT_EQ(l.staticBoxes.size(), 300u);
        ASSERT_EQ(l.triggers.size(), 60u);
        ASSERT_EQ(l.dynamicBoxes.size(), 40u);
        ASSERT_EQ(l.spinners.size(), 30u);
        ASSERT_EQ(l.waypoints.size(), 24u);
        for (const LevelBenchBox& b : l.staticBoxes) {
            // Half the diagonal of the footprint, so r - h and r + h bound the box whichever way
            // its corners point: a 2 x 2 footprint at r = 10 is taken to span 8.59 to 11.41.
            const float r = Radius(b.center), h = 0.5f * std::sqrt(b.size.x * b.size.x + b.size.z * b.size.z);
            for (float e : {b.size.x, b.size.y, b.size.z}) {
                EXPECT_GE(e, 0.8f);
                EXPECT_LE(e, 2.0f);
            }
            EXPECT_GE(r - h, kClearRadius) << "inside the clear centre";
            // A box must lie wholly on one side of the ring; one that straddles an edge fails, as
            // does one inside it.
            EXPECT_TRUE(r + h <= kRingInner || r - h >= kRingOuter) << "on the ring at r = " << r;
            // The ground is a square, so its edge is tested per axis with half the box's size, not
            // with the radius used for the rings.
            EXPECT_LE(std::fabs(b.center.x) + 0.5f * b.size.x, kGroundHalf);
            EXPECT_LE(std::fabs(b.center.z) + 0.5f * b.size.z, kGroundHalf);
            EXPECT_FLOAT_EQ(b.center.y, 0.5f * b.size.y) << "resting on the ground";
        }
        for (Vector3 p : l.triggers) EXPECT_NEAR(Radius(p), kPathRadius, 1e-3f);
        for (Vector3 p : l.waypoints) EXPECT_NEAR(Radius(p), kPathRadius, 1e-3f);
        for (Vector3 p : l.spinners) EXPECT_NEAR(Radius(p), kSpinnerRadius, 1e-3f);
        for (Vector3 p : l.dynamicBoxes) {
            // The whole box (its bounding sphere) on the ring, and clear of every trigger sphere.
            const float half = 0.25f * std::sqrt(3.0f);
            // For a cube of edge 0.5, half is 0.433, the distance from its centre to a corner.
            EXPECT_LE(Radius(p) + half, kRingOuter);
            for (Vector3 t : l.triggers) EXPECT_GT(Vector3::Distance(p, t), 1.0f + 0.25f) << "touches a trigger";
        }
    }
}

TEST(LevelBenchLayoutTest, TheSeedDecidesTheStaticBoxes) {
    const LevelBenchLayout a = MakeLevelBenchLayout(5), b = MakeLevelBenchLayout(5), c = MakeLevelBenchLayout(6);
    ASSERT_EQ(a.staticBoxes.size(), c.staticBoxes.size());
    bool allSame = true, anyDifferent = false;
    for (size_t i = 0; i < a.staticBoxes.size(); ++i) {
        allSame = allSame && a.staticBoxes[i].center == b.staticBoxes[i].center && a.staticBoxes[i].size == b.staticBoxes[i].size;
        // One differing centre is enough, as two seeds may still agree on some boxes.
        anyDifferent = anyDifferent || !(a.staticBoxes[i].center == c.staticBoxes[i].center);
    }
    EXPECT_TRUE(allSame);
    EXPECT_TRUE(anyDifferent);
}

// Counts entries and never takes one off on exit, so walking into the same sphere again would add
// to the count.
struct TriggerCounter : Behaviour {
    void OnTriggerEnter(Collider&) override { ++entered; }
    int entered = 0;
};

// Each test gets its own scene, built from seed 1 with the physics system already added. The fixed
// step equals the frame step that Frames passes. The fatal check on the character keeps a test
// body from running with a null pointer.
class LevelBenchSceneTest : public heft::test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Time::SetFixedDeltaTime(kBenchStep);
        engine->AddSystem<PhysicsWorld>(100);
        BuildLevelBenchScene(MakeLevelBenchLayout(1));
        character = GameObject::Find("Character");
        ASSERT_NE(character, nullptr);
    }
    void Frames(int n) { Step(n, kBenchStep); }
    // Collects every object with exactly this name, where a count is needed and not just one
    // match. The pointers are borrowed from the active scene and must not outlive its objects.
    std::vector<GameObject*> Named(const std::string& name) const {
        std::vector<GameObject*> out;
        for (const auto& go : engine->activeScene()->objects())
            if (go->name() == name) out.push_back(go.get());
        return out;
    }
    GameObject* character = nullptr;
};

TEST_F(LevelBenchSceneTest, BuildsEachKindWithItsPhysicsAndTheDefaultLitMaterial) {
    // What each kind must have and must lack: a false flag is checked too, so a StaticBox with a
    // Rigidbody or a Spinner with a BoxCollider fails.
    struct Kind {
        const char* name;
        size_t count;
        bool box, sphereTrigger, dynamic;
    };
    const Kind kinds[] = {{"Ground", 1, true, false, false},       {"StaticBox", 300, true, false, false},
                          {"Trigger", 60, false, true, false},     {"DynamicBox", 40, true, false, true},
                          {"Spinner", 30, false, false, false}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        std::vector<GameObject*> all = Named(k.name);
        ASSERT_EQ(all.size(), k.count);
        for (GameObject* go : all) {
            auto* box = go->GetComponent<BoxCollider>();
            auto* sphere = go->GetComponent<SphereCollider>();
            EXPECT_EQ(box != nullptr, k.box);
            EXPECT_EQ(sphere != nullptr && sphere->isTrigger(), k.sphereTrigger);
            EXPECT_EQ(go->GetComponent<Rigidbody>() != nullptr, k.dynamic);
            auto* mr = go->GetComponent<MeshRenderer>();
            ASSERT_NE(mr, nullptr);
            EXPECT_EQ(mr->sharedMaterial(), nullptr) << "draws with the built-in lit material";
        }
    }
    auto* sun = GameObject::Find("Sun");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetComponent<Light>()->shadows, LightShadows::None);
    EXPECT_EQ(Camera::main(), GameObject::Find("Main Camera")->GetComponent<Camera>());
}

TEST_F(LevelBenchSceneTest, CharacterWalksTheCircleAtFourMetresPerSecondWithTheCameraBehind) {
    auto* triggers = character->AddComponent<TriggerCounter>();
    // Start positions are read after these frames, so the landing is not part of the measured
    // walk.
    Frames(25);  // lands on the ground
    Vector3 prev = character->transform()->position();
    float walked = 0;
    const int frames = 1000;  // 20 s: more than half a lap, past many waypoints
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        Vector3 p = character->transform()->position();
        Vector3 d = p - prev;
        d.y = 0;
        // Summing the horizontal step of each frame gives the length of the path; the distance
        // from start to end would cut across the circle.
        walked += d.magnitude();
        prev = p;
        // The tolerance leaves room for straight legs: 24 evenly spaced points on a 20 m circle
        // are 15 degrees apart, and the chord between neighbours dips 20 * (1 - cos 7.5°) = 0.17 m
        // inside it.
        ASSERT_NEAR(Radius(p), kPathRadius, 0.5f) << "frame " << i;
        Vector3 cam = Camera::main()->transform()->position();
        ASSERT_NEAR(cam.y - p.y, kCameraUp, 1e-3f);
        Vector3 back = p - cam;
        back.y = 0;
        // Tight enough to demand that the camera follows in the same frame: at 4 m/s a step is
        // 0.08 m, far above this tolerance.
        ASSERT_NEAR(back.magnitude(), kCameraBack, 1e-3f);
    }
    // 4 m/s * 1000 frames * 0.02 s = 80 m.
    EXPECT_NEAR(walked, kWalkSpeed * frames * kBenchStep, 0.5f);
    EXPECT_NEAR(prev.y, 0.5f * kCharacterHeight, 0.15f) << "stands on the ground";
    // 80 m of a 125.7 m lap passes through about 38 of the 60 spheres, each entered once.
    EXPECT_GE(triggers->entered, 30);
}

TEST_F(LevelBenchSceneTest, DynamicBoxesRestAndSpinnersMoveEveryFrame) {
    std::vector<GameObject*> boxes = Named("DynamicBox"), spinners = Named("Spinner");
    std::vector<Vector3> boxStart, spinStart;
    // Taken before the first frame, so any settling from the built pose counts towards the 5 cm
    // limit.
    for (GameObject* b : boxes) boxStart.push_back(b->transform()->position());
    Frames(1);
    // Taken one frame in, so a jump from the built pose to the first animated one is not mistaken
    // for bobbing.
    for (GameObject* s : spinners) spinStart.push_back(s->transform()->position());
    Quaternion rot0 = spinners[0]->transform()->rotation();
    Frames(150);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_LT(Vector3::Distance(boxes[i]->transform()->position(), boxStart[i]), 0.05f) << "box " << i;
    int moved = 0;
    // Compares two moments only, so a spinner that happens to be back at its starting height
    // counts as still; the limit of 25 out of 30 allows for a few of those.
    for (size_t i = 0; i < spinners.size(); ++i)
        if (std::fabs(spinners[i]->transform()->position().y - spinStart[i].y) > 1e-3f) ++moved;
    EXPECT_GT(moved, 25) << "bobbing";
    // Only the first spinner is checked, and only its start and end poses, so the result depends
    // on the 150 frames not adding up to nearly whole turns.
    EXPECT_GT(Quaternion::Angle(rot0, spinners[0]->transform()->rotation()), 10.0f) << "spinning";
}

}  // namespace
}  // namespace heft::app
