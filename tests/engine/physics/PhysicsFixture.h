/*
 * Gives physics tests an engine with a physics system, short builders for common bodies and a
 * recorder of contact callbacks. The builders stack: a dynamic box is a static box with a
 * Rigidbody added, and a trigger box is a static box whose collider is switched to a trigger. A
 * test builds its scene, advances it in fixed steps, then reads positions or the recorded events.
 * Tests that loop over cases may call TearDown and SetUp themselves, after which pointers into the
 * earlier scene must be fetched again.
 */
#pragma once
// A TestWorld with a physics system and helpers to build bodies in code.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace heft::test {

// A 20 x 20 m triangle mesh at y = 0 (two triangles per 2 m cell).
inline GameObject* MeshGround(bool convex = false) {
    std::vector<Vector3> v;
    std::vector<int> t;
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) v.push_back({x * 2.0f - 10.0f, 0.0f, z * 2.0f - 10.0f});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // A row holds cells + 1 = 11 vertices, so the cell at x = 2, z = 1 starts at vertex 13
            // and gives triangles 13, 24, 14 and 14, 24, 25. Both are wound so that the cross
            // product of their edges points up.
            int i = z * (cells + 1) + x;
            t.insert(t.end(), {i, i + cells + 1, i + 1, i + 1, i + cells + 1, i + cells + 2});
        }
    GameObject* g = GameObject::Create("MeshGround");
    auto* mesh = g->AddComponent<MeshCollider>();
    mesh->SetConvex(convex);
    mesh->SetMesh(std::move(v), std::move(t));
    return g;
}

// Records contact callbacks as "Enter:name" etc., and the last collision's data.
class ContactLog : public Behaviour {
public:
    // All kinds of callback share this one list in the order they arrive, so a test can compare
    // whole sequences.
    std::vector<std::string> events;
    // Indexed by collision enter, not by event: entry 0 belongs to the first CollisionEnter,
    // whatever was logged before it.
    std::vector<float> enterSpeeds;  // |relativeVelocity| at each collision enter
    Vector3 lastNormal;
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events)
            if (x == e) ++n;
        return n;
    }
    void OnTriggerEnter(Collider& o) override { events.push_back("TriggerEnter:" + o.gameObject()->name()); }
    void OnTriggerStay(Collider& o) override { events.push_back("TriggerStay:" + o.gameObject()->name()); }
    void OnTriggerExit(Collider& o) override { events.push_back("TriggerExit:" + o.gameObject()->name()); }
    void OnCollisionEnter(Collision& c) override {
        events.push_back("CollisionEnter:" + c.gameObject()->name());
        enterSpeeds.push_back(c.relativeVelocity().magnitude());
        // An enter without contact points leaves the previous normal in place, and stays do not
        // refresh it.
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    }
    void OnCollisionStay(Collision& c) override { events.push_back("CollisionStay:" + c.gameObject()->name()); }
    void OnCollisionExit(Collision& c) override { events.push_back("CollisionExit:" + c.gameObject()->name()); }
};

class PhysicsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The base set-up has to come first, as the system is added to the engine. Each SetUp sets
        // this pointer anew.
        world = &engine->AddSystem<PhysicsWorld>(100);
    }

    // One fixed step of 0.02 s per frame.
    void Steps(int n) { Step(n, 0.02f); }

    GameObject* StaticBox(const std::string& name, Vector3 center, Vector3 size) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(center);
        g->AddComponent<BoxCollider>()->SetSize(size);
        return g;
    }
    // A 40 x 40 m floor whose top is at y = 0.
    GameObject* Ground() { return StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
    // The size is the edge length, so a default box resting on Ground has its centre at y = 0.5.
    GameObject* DynamicBox(const std::string& name, Vector3 center, float size = 1.0f, float mass = 1.0f) {
        GameObject* g = StaticBox(name, center, {size, size, size});
        g->AddComponent<Rigidbody>()->SetMass(mass);
        return g;
    }
    GameObject* TriggerBox(const std::string& name, Vector3 center, Vector3 size) {
        GameObject* g = StaticBox(name, center, size);
        g->GetComponent<BoxCollider>()->SetIsTrigger(true);
        return g;
    }

    PhysicsWorld* world = nullptr;
};

}  // namespace heft::test
