/*
 * Checks what ray, sphere and overlap queries find, which layers collide, and how physics settings
 * are loaded and rejected. The query tests share a row of three boxes along +z and vary the mask,
 * the trigger rule and the reach. The layer and settings tests feed JSON to PhysicsSettings::Get()
 * and then look at the simulation, the stored values or the log. The last test works without the
 * fixture and resets the session state itself.
 */
#include <nlohmann/json.hpp>

#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

// Along +z from the origin: a trigger at z = 3, a box on layer 8 at z = 6, a wall at z = 9.
class QueryTest : public PhysicsTest {
protected:
    // Each box is 1 m deep, so the near faces lie at z = 2.5, 5.5 and 8.5, which are the distances
    // the cases expect. Moving a box means changing those numbers and the reaches used below.
    void SetUp() override {
        PhysicsTest::SetUp();
        TriggerBox("Trigger", {0, 0, 3}, {1, 1, 1});
        StaticBox("Layer8", {0, 0, 6}, {1, 1, 1})->SetLayer(8);
        StaticBox("Wall", {0, 0, 9}, {1, 1, 1});
    }
};

// One query setup and the nearest object it should find; the distance is to that object's near
// face, as a ray measures it.
struct RayCase {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expectHit;  // nullptr: no hit
    float distance;
};

TEST_F(QueryTest, RaycastAndSphereCastHonourMasksAndTriggers) {
    const int all = Physics::AllLayers;
    const RayCase cases[] = {
        {"everything", all, QueryTriggerInteraction::Collide, "Trigger", 2.5f},
        {"triggers ignored", all, QueryTriggerInteraction::Ignore, "Layer8", 5.5f},
        {"global setting hits triggers", all, QueryTriggerInteraction::UseGlobal, "Trigger", 2.5f},
        {"layer 8 masked out", all & ~(1 << 8), QueryTriggerInteraction::Ignore, "Wall", 8.5f},
        {"only layer 8", 1 << 8, QueryTriggerInteraction::Collide, "Layer8", 5.5f},
        {"an empty layer", 1 << 20, QueryTriggerInteraction::Collide, nullptr, 0.0f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(got, c.expectHit != nullptr);
        RaycastHit sphere;
        bool gotSphere = Physics::SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, sphere, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(gotSphere, got);
        // The empty-layer case expects no hit, so there is no collider or name to compare.
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expectHit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        EXPECT_EQ(sphere.collider, hit.collider);
        // The sphere touches when its centre is still one radius away, so the trigger at 2.5 is
        // reached after 2.25.
        EXPECT_NEAR(sphere.distance, c.distance - 0.25f, 0.01f) << "distance travelled by the centre";
    }
    // This comes after the loop because the UseGlobal case there needs the setting on. The call
    // below names no trigger rule, so it also shows that the default follows the global setting.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Layer8") << "global setting now ignores triggers";
}

TEST_F(QueryTest, AllVariantsAndLimits) {
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    // Results are expected nearest first, so the indexes stand for the order along the ray.
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Trigger");
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "Wall");
    // After 7 m the front of the sphere is at z = 7.3, past the faces at 2.5 and 5.5 but short of
    // the wall at 8.5.
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, 0.3f, {0, 0, 1}, 7.0f).size(), 2u) << "the wall is out of reach";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.0f)) << "max distance";
    RaycastHit viaRay;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 5}), viaRay, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(viaRay.collider->gameObject()->name(), "Layer8");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "a zero direction hits nothing";
    // The trigger and the wall are on layer 0 and the middle box is on layer 8, so this mask
    // leaves none of the three to hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers & ~Physics::IgnoreRaycastLayer &
                                                                      ~(1 << 0) & ~(1 << 8)));
    // The sphere spans z = 2.8 to 5.2, which overlaps the trigger, ending at 3.5, but stops short
    // of the box that begins at 5.5.
    auto near = Physics::OverlapSphere({0, 0, 4}, 1.2f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject()->name(), "Trigger");
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 4}, 1.2f, Physics::AllLayers, QueryTriggerInteraction::Ignore).empty());
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 6}, 0.1f));
}

TEST_F(PhysicsTest, LayerMatrixFromSettingsAndRunTimeLayerChanges) {
    // A name's place in the list is its layer number, so the unnamed entries must stay for Ghost
    // to be 8 and Floor to be 9.
    auto doc = nlohmann::json::parse(R"({
        "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Ghost", "Floor"],
        "ignoredCollisions": [["Ghost", "Floor"]]
    })");
    ASSERT_TRUE(PhysicsSettings::Get().Apply(doc, "test.json"));
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), 9);
    EXPECT_EQ(LayerMask::GetMask("Ghost", "Floor"), (1 << 8) | (1 << 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));

    GameObject* floor = StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->SetLayer(9);
    GameObject* ghost = DynamicBox("Ghost", {0, 0.5f, 0});
    ghost->SetLayer(8);
    GameObject* solid = DynamicBox("Solid", {3, 0.5f, 0});
    // Twenty steps are 0.4 s, or about 0.8 m of free fall. A box that is not held goes from 0.5 to
    // about -0.3, so the sign of y tells the two outcomes apart.
    Steps(20);
    EXPECT_LT(ghost->transform()->position().y, 0.0f) << "Ghost falls through Floor";
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.02f);

    // Back on the default layer the next step: it lands.
    ghost->transform()->SetPosition({0, 2, 0});
    // Setting the position does not stop the fall, so the speed gained so far is cleared as well.
    ghost->GetComponent<Rigidbody>()->SetVelocity({});
    ghost->SetLayer(0);
    StepSeconds(1.5f, 0.02f);
    EXPECT_NEAR(ghost->transform()->position().y, 0.5f, 0.02f);
    // And through again when the layer changes while resting.
    solid->SetLayer(8);
    // This box already rests on the floor, so the new layer has to end an existing contact, not
    // just prevent new ones.
    Steps(20);
    EXPECT_LT(solid->transform()->position().y, 0.0f);
}

// The field is the path expected in the log message, with an index where a single list entry is at
// fault.
struct BadSettings {
    const char* json;
    const char* field;
};

TEST_F(PhysicsTest, BadSettingsNameTheFileAndFieldAndKeepTheRest) {
    const BadSettings cases[] = {
        {R"({"layers": "Default"})", "layers"},
        {R"({"layers": ["Default", 3]})", "layers[1]"},
        {R"({"ignoredCollisions": [["Default", "Nowhere"]]})", "ignoredCollisions[0]"},
        {R"({"ignoredCollisions": [[0, 40]]})", "ignoredCollisions[0]"},
        {R"({"gravity": [0, "down", 0]})", "gravity"},
        {R"({"queriesHitTriggers": 1})", "queriesHitTriggers"},
        {R"([1, 2])", "(document)"},
    };
    // Nothing is reset between cases, so the default layer name and gravity have to survive every
    // rejected document in turn.
    for (const BadSettings& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_FALSE(PhysicsSettings::Get().Apply(nlohmann::json::parse(c.json), "settings/physics.json"));
        // The closing colon makes the path match in full: "layers:" is not found in a message
        // about "layers[1]:".
        EXPECT_TRUE(LogContains(std::string("settings/physics.json: ") + c.field + ":")) << c.field;
        EXPECT_EQ(PhysicsSettings::Get().LayerName(0), "Default");
        EXPECT_EQ(PhysicsSettings::Get().gravity.y, -9.81f);
    }
    EXPECT_FALSE(PhysicsSettings::Get().LoadFile("/nonexistent/physics.json"));
    EXPECT_TRUE(LogContains("/nonexistent/physics.json: (file): cannot be opened"));
}

TEST(PhysicsContent, ShippedSettingsLoadCleanly) {
    // Without the fixture's set-up, the test clears the session state before loading, and again
    // afterwards so that the loaded settings are not left for the next test.
    SessionState::Reset();
    EXPECT_TRUE(PhysicsSettings::Get().LoadFile(SourceDir() + "/content/settings/physics.json"));
    EXPECT_EQ(PhysicsSettings::Get().LayerName(12), "Wall");
    SessionState::Reset();
}

}  // namespace
}  // namespace heft::test
