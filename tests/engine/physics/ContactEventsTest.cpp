#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

// A kinematic box carried through a static trigger along x, one step at a time.
class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
        zoneLog = zone->AddComponent<ContactLog>();
        mover = DynamicBox("Mover", {-3, 0, 0}, 0.5f);
        mover->GetComponent<Rigidbody>()->SetIsKinematic(true);
        moverLog = mover->AddComponent<ContactLog>();
    }
    void MoveTo(float x) {
        mover->transform()->SetPosition({x, 0, 0});
        Steps(1);
    }
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* moverLog = nullptr;
};

TEST_F(TriggerTest, EnterOnceStayEveryStepExitOnLeaving) {
    MoveTo(-3);
    MoveTo(0);
    MoveTo(0.2f);
    MoveTo(0.4f);
    MoveTo(3);
    MoveTo(3);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter:Mover", "TriggerStay:Mover",
                                                          "TriggerStay:Mover", "TriggerExit:Mover"}));
    EXPECT_EQ(moverLog->events, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerStay:Zone",
                                                           "TriggerStay:Zone", "TriggerExit:Zone"}));
}

struct EndCase {
    const char* name;
    void (*end)(GameObject* zone, GameObject* mover);
    int stays;  // a destroyed object is still there until the end of its frame
};

TEST_F(TriggerTest, ExitIsReportedWhenThePairEndsWithoutLeaving) {
    // Each way of ending the overlap, with the mover staying inside.
    const EndCase cases[] = {
        {"collider disabled", [](GameObject*, GameObject* m) { m->GetComponent<BoxCollider>()->SetEnabled(false); }, 1},
        {"object deactivated", [](GameObject*, GameObject* m) { m->SetActive(false); }, 1},
        {"trigger made solid", [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider>()->SetIsTrigger(false); }, 1},
        {"object destroyed", [](GameObject*, GameObject* m) { Object::Destroy(m); }, 2},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MoveTo(0);
        MoveTo(0);
        ASSERT_EQ(zoneLog->Count("TriggerEnter:Mover"), 1);
        c.end(zone, mover);
        Steps(3);
        EXPECT_EQ(zoneLog->Count("TriggerExit:Mover"), 1);
        EXPECT_EQ(zoneLog->Count("TriggerStay:Mover"), c.stays) << "no stay after the end";
        EXPECT_EQ(zoneLog->events.back(), "TriggerExit:Mover");
    }
}

TEST_F(TriggerTest, HandlersMayDestroyAndDisableInsideCallbacks) {
    // The zone destroys whatever enters it and switches itself off: both are safe.
    struct Eater : Behaviour {
        void OnTriggerEnter(Collider& other) override {
            Object::Destroy(other.gameObject());
            GetComponent<BoxCollider>()->SetEnabled(false);
        }
    };
    zone->AddComponent<Eater>();
    Ref<GameObject> moverRef(mover);
    MoveTo(0);
    Steps(2);
    EXPECT_FALSE(moverRef) << "destroyed at the end of the frame";
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Mover"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Mover"), 1);
}

TEST_F(TriggerTest, PairsEndedInsideAnExitHandlerLoseNoExits) {
    // Two zones hold the mover and a second body; the first exit a zone hears switches the
    // second body off, which ends its pairs while the mover's exits are still being
    // delivered. Every pair still hears its exit once.
    struct Switcher : Behaviour {
        Ref<GameObject> other;
        void OnTriggerExit(Collider& o) override {
            if (o.gameObject()->name() == "Mover" && other) other->GetComponent<BoxCollider>()->SetEnabled(false);
        }
    };
    GameObject* zone2 = TriggerBox("Zone2", {0, 0, 0}, {2, 2, 2});
    auto* zone2Log = zone2->AddComponent<ContactLog>();
    GameObject* other = DynamicBox("Other", {0, 0.5f, 0}, 0.5f);
    other->GetComponent<Rigidbody>()->SetIsKinematic(true);
    zone->AddComponent<Switcher>()->other = other;
    zone2->AddComponent<Switcher>()->other = other;
    MoveTo(0);
    MoveTo(0);
    ASSERT_EQ(zoneLog->Count("TriggerEnter:Other"), 1);
    ASSERT_EQ(zone2Log->Count("TriggerEnter:Mover"), 1);
    mover->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(2);
    for (ContactLog* log : {zoneLog, zone2Log}) {
        EXPECT_EQ(log->Count("TriggerExit:Mover"), 1);
        EXPECT_EQ(log->Count("TriggerExit:Other"), 1);
    }
    EXPECT_EQ(moverLog->Count("TriggerExit:Zone"), 1);
    EXPECT_EQ(moverLog->Count("TriggerExit:Zone2"), 1);
}

// The callbacks of one step, and an overlap query's colliders, come in the order the
// colliders were registered in this world, whatever the instance ids: those depend on the objects the process made before (a slot
// freed earlier carries a later generation), so a second session in the same process would
// otherwise hear its contacts in another order than a fresh one.
TEST_F(PhysicsTest, CallbacksOfOneStepFollowRegistrationNotInstanceIds) {
    Object::Destroy(TriggerBox("Gone", {50, 0, 0}, {1, 1, 1}));
    Steps(1);  // the slots are free at the end of the frame
    GameObject* first = TriggerBox("First", {0, 0, 0}, {2, 2, 2});
    GameObject* second = TriggerBox("Second", {0, 0, 0}, {2, 2, 2});
    ASSERT_GT(first->GetComponent<BoxCollider>()->GetInstanceID(), second->GetComponent<BoxCollider>()->GetInstanceID())
        << "the first zone reuses the freed slots";
    GameObject* mover = DynamicBox("Mover", {-3, 0, 0}, 0.5f);
    mover->GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto* log = mover->AddComponent<ContactLog>();
    Steps(1);
    mover->transform()->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:First", "TriggerEnter:Second"}));
    std::vector<std::string> overlapping;
    for (const Collider* c : Physics::OverlapSphere({0, 0, 0}, 0.2f)) overlapping.push_back(c->gameObject()->name());
    EXPECT_EQ(overlapping, (std::vector<std::string>{"First", "Second", "Mover"}));
}

TEST_F(PhysicsTest, StaticTriggerIgnoresStaticColliders) {
    Ground();
    GameObject* zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
    auto* log = zone->AddComponent<ContactLog>();
    Steps(5);
    EXPECT_TRUE(log->events.empty());
}

struct DropCase {
    float height;  // of the box's bottom above the ground
    bool above3, above5;
};

TEST_F(PhysicsTest, ImpactRelativeVelocityMatchesTheFallSpeed) {
    // Speeds just before impact: sqrt(2 g h) = 2.2, 4.4 and 7.0 m/s.
    const DropCase cases[] = {{0.25f, false, false}, {1.0f, true, false}, {2.5f, true, true}};
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.height);
        TearDown();
        SetUp();
        GameObject* ground = Ground();
        auto* groundLog = ground->AddComponent<ContactLog>();
        GameObject* box = DynamicBox("Box", {0, 0.5f + c.height, 0});
        auto* boxLog = box->AddComponent<ContactLog>();
        StepSeconds(1.5f, 0.02f);
        ASSERT_EQ(boxLog->Count("CollisionEnter:Ground"), 1);
        ASSERT_EQ(groundLog->Count("CollisionEnter:Box"), 1) << "static side hears it too";
        float speed = boxLog->enterSpeeds[0];
        EXPECT_NEAR(speed, std::sqrt(2.0f * 9.81f * c.height), 0.35f);
        EXPECT_EQ(speed > 3.0f, c.above3);
        EXPECT_EQ(speed > 5.0f, c.above5);
        EXPECT_NEAR(groundLog->enterSpeeds[0], speed, 1e-4f);
        EXPECT_GT(boxLog->lastNormal.y, 0.9f) << "normal points from the ground to the box";
        EXPECT_LT(groundLog->lastNormal.y, -0.9f);
        EXPECT_GT(boxLog->Count("CollisionStay:Ground"), 10) << "resting contact stays";
    }
}

TEST_F(PhysicsTest, CollisionExitWhenBodyLeavesAndKinematicStaticPairsStaySilent) {
    Ground();
    GameObject* box = DynamicBox("Box", {0, 0.5f, 0});
    auto* log = box->AddComponent<ContactLog>();
    Steps(5);
    ASSERT_EQ(log->Count("CollisionEnter:Ground"), 1);
    box->GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});
    Steps(10);
    EXPECT_EQ(log->Count("CollisionExit:Ground"), 1);

    GameObject* kin = DynamicBox("Kinematic", {5, 0.4f, 0});
    kin->GetComponent<Rigidbody>()->SetIsKinematic(true);
    auto* kinLog = kin->AddComponent<ContactLog>();
    Steps(5);
    EXPECT_TRUE(kinLog->events.empty()) << "kinematic against static reports nothing";
}

TEST_F(PhysicsTest, ContactsReachTheBodysObjectFromAChildCollider) {
    Ground();
    GameObject* root = Make("Body");
    root->transform()->SetPosition({0, 2, 0});
    auto* rootLog = root->AddComponent<ContactLog>();
    root->AddComponent<Rigidbody>();
    GameObject* child = Make("Shell", root->transform());
    child->AddComponent<BoxCollider>();
    auto* childLog = child->AddComponent<ContactLog>();
    StepSeconds(1.5f, 0.02f);
    EXPECT_EQ(rootLog->Count("CollisionEnter:Ground"), 1);
    EXPECT_EQ(childLog->Count("CollisionEnter:Ground"), 1);
}

TEST_F(PhysicsTest, IgnoreCollisionLetsTwoBodiesPass) {
    GameObject* floor = StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* box = DynamicBox("Box", {0, 2, 0});
    auto* log = box->AddComponent<ContactLog>();
    Physics::IgnoreCollision(box->GetComponent<BoxCollider>(), floor->GetComponent<BoxCollider>());
    EXPECT_TRUE(Physics::GetIgnoreCollision(box->GetComponent<BoxCollider>(), floor->GetComponent<BoxCollider>()));
    StepSeconds(1.5f, 0.02f);
    EXPECT_LT(box->transform()->position().y, -1.0f) << "fell through";
    EXPECT_TRUE(log->events.empty());

    Physics::IgnoreCollision(box->GetComponent<BoxCollider>(), floor->GetComponent<BoxCollider>(), false);
    box->transform()->SetPosition({0, 2, 0});
    box->GetComponent<Rigidbody>()->SetVelocity({});
    StepSeconds(1.5f, 0.02f);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace heft::test
