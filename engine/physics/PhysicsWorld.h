#pragma once
// The physics system: owns the Bullet world, mirrors colliders, bodies, controllers and
// joints into it, steps it once per fixed step and reports contacts.
//
// A step: structural changes and moved transforms are pushed into Bullet, the world is
// stepped by fixedDeltaTime (locked: no engine code runs inside), dynamic poses are
// written back to their transforms, then contact callbacks are dispatched from a buffer,
// by handle. Inside a callback anything may change: moves, enables and new objects take
// effect at the next step, destruction at the end of the frame. Disabling, destroying or
// making a trigger of a collider reports the exits of its pairs at once.
//
// Which pairs report: at least one side has a rigid body or is a character controller;
// solid pairs need a dynamic body (kinematic against static or kinematic is silent);
// trigger pairs report with kinematic bodies too. The layer matrix, IgnoreCollision and
// Rigidbody::detectCollisions filter every pair.
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace heft {

class Collider;
class Rigidbody;
class Joint;
class CharacterController;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine (the last one created), or null.
    static PhysicsWorld* current() { return current_; }

    const char* Name() const override { return "Physics"; }
    void FixedStep(float dt) override { Step(dt); }
    void Shutdown() override;

    // One full step: sync, simulate, write back, callbacks.
    void Step(float dt);
    // Pushes pending changes (new shapes, moved transforms, layers, joints) into Bullet.
    void Sync();

    Vector3 gravity() const;
    void SetGravity(Vector3 g);
    int stepCount() const { return stepCount_; }
    btDiscreteDynamicsWorld& bullet() { return *world_; }

    // Registration, called by the components.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderChanged(Collider* c);  // shape or trigger flag
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodyChanged(Rigidbody* rb);
    void AddJoint(Joint* j);
    void RemoveJoint(Joint* j);
    void JointChanged(Joint* j);

    void ApplyBodyFlags(Rigidbody* rb);  // drag, constraints, gravity, CCD
    // Ends the recorded pairs of `c` (with `only`, if given) now, with exit callbacks.
    void EndPairs(Collider* c, const Collider* only = nullptr);
    // Drops Bullet's cached contacts of the object so its pairs are filtered afresh.
    void CleanPairs(btCollisionObject* o);

    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool IsIgnored(const Collider* a, const Collider* b) const;

    // Query support (Physics, CharacterController).
    Collider* ResolveCollider(const btCollisionObject* o, int childIndex) const;
    // Whether a query or a controller sees this object at all.
    bool IsTriggerObject(const btCollisionObject* o) const;
    int ObjectLayer(const btCollisionObject* o) const;
    bool ControllerCanHit(const CharacterController* cc, const btCollisionObject* o) const;
    // Closest solid hit of the controller's capsule swept from `from` to `to` (capsule
    // centres) that moves against the surface; fraction along the sweep.
    struct SweepHit {
        Collider* collider = nullptr;
        Vector3 point, normal;
        float fraction = 1.0f;
    };
    bool SweepController(CharacterController* cc, Vector3 from, Vector3 to, SweepHit& hit);
    // Pushes the capsule at `center` out of solid colliders it overlaps; returns the new centre.
    Vector3 RecoverController(CharacterController* cc, Vector3 center);
    bool ControllerGroundRay(CharacterController* cc, Vector3 from, float length, Vector3& normal);
    void PlaceController(CharacterController* cc, Vector3 center);
    void NoteControllerHit(CharacterController* cc, Collider* other, Vector3 point, Vector3 normal);

private:
    friend class Physics;
    class Dispatcher;

    enum class Kind { Static, Kinematic, Dynamic };
    struct ObjectInfo {
        Kind kind = Kind::Static;
        bool trigger = false;
        bool detect = true;
        int layer = 0;
        Collider* collider = nullptr;  // own object of one collider
        Rigidbody* body = nullptr;     // a body's object (its solid colliders)
    };
    ObjectInfo Info(const btCollisionObject* o) const;
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    Kind ColliderKind(const Collider* c) const;

    void Attach(Collider* c);
    void Detach(Collider* c);
    void ReattachUnder(Transform* root);
    void RebuildBody(Rigidbody* rb);
    void RebuildOwnObject(Collider* c);
    void RemoveOwnObject(Collider* c);
    void PlaceOwnObject(Collider* c);
    void RemoveJointConstraint(Joint* j);
    void RebuildJoint(Joint* j);
    void BodyPoseFromTransform(Rigidbody* rb, bool teleport);
    void WriteBack();
    void Gather();
    void Dispatch();
    struct PairEntry {
        uint64_t ka = 0, kb = 0;  // instance ids, ka < kb
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        uint32_t contactBegin = 0, contactCount = 0;
        Vector3 relVel;   // velocity of b relative to a
        Vector3 impulse;  // on a
    };
    struct RawContact {
        Vector3 point, normal;  // normal from b towards a
        float separation = 0.0f;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        bool trigger;
        uint32_t contactBegin, contactCount;
        Vector3 relVel, impulse;
        uint32_t epochA, epochB;  // pairs ended by EndPairs after the event was made drop it
    };
    void AddPair(Collider* a, Collider* b, bool trigger, const RawContact* contacts, int n, Vector3 relVel,
                 Vector3 impulse, std::vector<PairEntry>& out, std::vector<RawContact>& store);
    void Deliver(const Event& e);
    void DeliverTo(Collider* receiver, Collider* other, const Event& e, bool receiverIsA);
    Vector3 PointVelocity(const Collider* c, Vector3 p) const;
    // A behaviour on the collider's object or its body's object would hear its contacts.
    static bool Listens(Collider* c);

    static PhysicsWorld* current_;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;  // registered
    std::vector<Collider*> own_;        // colliders with their own object (static, triggers on bodies, controllers)
    std::vector<Rigidbody*> bodies_;    // by hierarchy depth, parents first
    std::vector<Joint*> joints_;
    std::vector<std::pair<uint64_t, uint64_t>> ignored_;  // sorted pairs of instance ids

    std::vector<PairEntry> prev_, cur_, moveHits_;
    std::vector<RawContact> contacts_, prevContacts_, moveContacts_;
    std::vector<Event> events_;
    std::vector<Event> exits_;
    std::vector<std::unique_ptr<Collision>> collisions_;
    int deliverDepth_ = 0;
    uint32_t settingsVersion_ = 0;
    int stepCount_ = 0;
    int dispatchDepth_ = 0;
    bool locked_ = false;
    bool structureDirty_ = true;
};

}  // namespace heft
