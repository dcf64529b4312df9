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
// Rigidbody::detectCollisions filter every pair. The callbacks of a step (and the colliders
// an overlap query returns) come in the order the colliders were first registered in this
// world, so a session plays the same whatever the process did before it.
//
// The world keeps all of its bookkeeping (Bullet objects, built shapes, poses seen, pair
// epochs) in records of its own; a component holds only the world and a PhysicsHandle
// to its record. A record lives from the component's first registration until the
// component is destroyed or the world shuts down, so disabling keeps a body's state.
// The world's work is split by concern: PhysicsWorld.cpp (records, registration, the
// step), PhysicsBodies.cpp (building bodies, shapes and joints), PhysicsSync.cpp (poses
// in and out), PhysicsContacts.cpp (what an object is, pair filtering, gathering and
// dispatching contacts), PhysicsQueries.cpp (the character controller's sweeps).
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectStorage.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxTriangleCollision.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RecordTable.h"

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
    // The first steps of a scene (its level still being built) keep room well ahead.
    void SceneLoaded(Scene&) override { loadSteps_ = kLoadSteps; }
    void Shutdown() override;

    // One full step: sync, simulate, write back, callbacks.
    void Step(float dt);
    // Pushes pending changes (new shapes, moved transforms, layers, joints) into Bullet.
    void Sync();

    Vector3 gravity() const;
    void SetGravity(Vector3 g);
    int stepCount() const { return stepCount_; }
    btDiscreteDynamicsWorld& bullet() { return *world_; }

    // Registration, called by the components. Add gives the component its record (kept
    // while it is disabled); Release frees it when the component is destroyed.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ReleaseCollider(Collider* c);
    void ColliderChanged(Collider* c);  // shape or trigger flag
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void ReleaseBody(Rigidbody* rb);
    void BodyChanged(Rigidbody* rb);
    void AddJoint(Joint* j);
    void RemoveJoint(Joint* j);
    void ReleaseJoint(Joint* j);
    void JointChanged(Joint* j);
    // Whether the component is registered (enabled) in this world.
    bool Registered(const Collider* c) const { return LiveRecord(c) != nullptr; }
    bool Registered(const Rigidbody* rb) const { return LiveRecord(rb) != nullptr; }

    // What the components read of their records.
    Rigidbody* AttachedBody(const Collider* c) const;
    // The collider's world bounds from its built shape; false when it has none in the world.
    bool ColliderBounds(const Collider* c, Bounds& out) const;
    // The body's Bullet object (kept while the body is disabled), or null.
    btRigidBody* BodyObject(const Rigidbody* rb) const;
    Vector3 BodyCenterOfMass(const Rigidbody* rb) const;

    void ApplyBodyFlags(Rigidbody* rb);  // drag, constraints, gravity, CCD
    // detectCollisions changed: the body's pairs end now and are filtered afresh.
    void BodyDetectionChanged(Rigidbody* rb);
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
    // The move is done and the transform set: place the capsule there and take the
    // transform's change as seen (it is no teleport).
    void SettleController(CharacterController* cc, Vector3 center);
    void NoteControllerHit(CharacterController* cc, Collider* other, Vector3 point, Vector3 normal);

private:
    friend class Physics;
    class Dispatcher;
    // userIndex of our collision objects: what the user pointer is (a record).
    static constexpr int kOwnColliderObject = 1;
    static constexpr int kBodyObject = 2;
    static bool SameScale(Vector3 a, Vector3 b);
    static std::unique_ptr<btCollisionDispatcher> MakeDispatcher(btCollisionConfiguration* c, PhysicsWorld* w);

    // An object's pose as the narrowphase last saw it (see NearPair).
    struct PoseSeen {
        btTransform pose = btTransform::getIdentity();
        btVector3 linear{0, 0, 0}, angular{0, 0, 0};
        const btCollisionShape* shape = nullptr;
        uint32_t pass = 0;   // the narrowphase pass it was last looked at
        bool still = false;  // it was the same in the pass before
    };
    struct BodyRecord;
    struct ColliderRecord {
        Collider* collider = nullptr;
        // The collider's object and transform (a component never changes object), read by
        // every sync without going through the component.
        GameObject* go = nullptr;
        Transform* tf = nullptr;
        BodyRecord* body = nullptr;  // the body it moves with, or null (static)
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;  // own object: static, trigger on a body, controller
        PoseSeen seen;  // of the own object
        Vector3 builtScale{0, 0, 0};
        Vector3 relPosition;  // shape pose relative to the body's object (unscaled frame)
        Quaternion relRotation;
        uint32_t seenChange = 0xFFFFFFFFu;
        uint32_t seenLayer = 0xFFFFFFFFu;
        int layer = 0;
        int childIndex = -1;      // in the body's compound, or -1
        uint32_t pairEpoch = 0;  // bumped when its pairs are ended early
        // Registration order in this world: orders pairs and their callbacks. Instance ids
        // would not do: they depend on what earlier sessions of the process created.
        uint64_t order = 0;
        // Whether a behaviour would hear this collider's contacts, cached by component counts.
        uint64_t listenKey = ~0ull;
        bool listens = false;
        bool shapeDirty = true;
        bool solid = false;  // part of its body's compound
        bool controller = false;
        bool registered = false;
    };
    struct BodyRecord {
        Rigidbody* rb = nullptr;
        GameObject* go = nullptr;  // as the collider record's
        Transform* tf = nullptr;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btCollisionShape> compound;  // when the body has several shapes
        PoseSeen seen;
        // Attached, solid and trigger. From object storage: a body woken mid-run (a pane's
        // shards) takes a block an earlier one gave back instead of the heap.
        std::vector<ColliderRecord*, StorageAllocator<ColliderRecord*>> colliders;
        Vector3 centerOfMass;
        Vector3 builtScale{0, 0, 0};
        Vector3 preVelocity, preAngular;  // before the step, for impact velocities
        uint32_t seenChange = 0xFFFFFFFFu;
        uint32_t seenLayer = 0xFFFFFFFFu;
        int layer = 0;
        int depth = 0;
        bool dirty = true;
        bool inWorld = false;
        bool registered = false;
    };
    struct JointRecord {
        Joint* joint = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
        BodyRecord* builtA = nullptr;
        BodyRecord* builtB = nullptr;
        bool dirty = true;
        bool registered = false;
    };

    // The component's record in this world (registered or not), or null.
    ColliderRecord* RecordOf(const Collider* c) const;
    BodyRecord* RecordOf(const Rigidbody* rb) const;
    JointRecord* RecordOf(const Joint* j) const;
    // The record while the component is registered, or null.
    ColliderRecord* LiveRecord(const Collider* c) const;
    BodyRecord* LiveRecord(const Rigidbody* rb) const;
    JointRecord* LiveRecord(const Joint* j) const;

    enum class Kind { Static, Kinematic, Dynamic };
    struct ObjectInfo {
        Kind kind = Kind::Static;
        bool trigger = false;
        bool detect = true;
        int layer = 0;
        ColliderRecord* collider = nullptr;  // own object of one collider
        BodyRecord* body = nullptr;          // a body's object (its solid colliders)
    };
    ObjectInfo Info(const btCollisionObject* o) const;
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    static Kind ColliderKind(const ColliderRecord& c);
    ColliderRecord* ResolveRecord(const btCollisionObject* o, int childIndex) const;

    void Attach(ColliderRecord& c);
    void Detach(ColliderRecord& c);
    void ReattachUnder(Transform* root);
    void RebuildBody(BodyRecord& rb);
    void RebuildOwnObject(ColliderRecord& c);
    void RemoveOwnObject(ColliderRecord& c);
    void PlaceOwnObject(ColliderRecord& c);
    void RemoveJointConstraint(JointRecord& j);
    void RebuildJoint(JointRecord& j);
    void BodyPoseFromTransform(BodyRecord& rb, bool teleport);
    void ApplyBodyFlags(BodyRecord& rb);
    void SyncLayers();
    void SyncStatics();
    void SyncBodies();
    void WriteBack();
    void AfterStepJoints();
    void Gather();
    void Dispatch();
    // The narrowphase of one broadphase pair (Bullet's near callback). A trigger pair whose
    // objects stood still since it was last tested, and whose test then left its contacts as
    // they were, is not tested again: the test would give the same contacts once more.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
    void NearPair(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
    // Whether the object has the same pose, velocities and shape as in the pass before.
    bool StillThisPass(const btCollisionObject* o);
    struct PairEntry {
        uint64_t ka = 0, kb = 0;  // registration orders (ColliderOrder), ka < kb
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
    uint32_t PairEpoch(const Collider* c) const;
    void KeepRoom();
    // The collider's registration order in this world (0 when it has no record here).
    uint64_t ColliderOrder(const Collider* c) const;
    void Deliver(const Event& e);
    void DeliverTo(Collider* receiver, Collider* other, const Event& e, bool receiverIsA);
    Vector3 PointVelocity(const Collider* c, Vector3 p) const;
    // A behaviour on the collider's object or its body's object would hear its contacts.
    static bool Listens(ColliderRecord& c);

    static PhysicsWorld* current_;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    // Full contact sets for boxes on mesh triangles; the dispatcher keeps a pointer to it.
    std::unique_ptr<BoxTriangleCollision::CreateFunc> boxTriangle_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    // Shutdown takes every record's objects out of the Bullet world and drops the records
    // before the world itself goes.
    mutable RecordTable<ColliderRecord> colliderRecords_;
    mutable RecordTable<BodyRecord> bodyRecords_;
    mutable RecordTable<JointRecord> jointRecords_;

    std::vector<ColliderRecord*> colliders_;  // registered
    std::vector<ColliderRecord*> own_;        // with their own object (static, triggers on bodies, controllers)
    std::vector<BodyRecord*> bodies_;         // registered, by hierarchy depth, parents first
    std::vector<JointRecord*> joints_;        // registered
    std::vector<std::pair<uint64_t, uint64_t>> ignored_;  // sorted pairs of instance ids

    std::vector<PairEntry> prev_, cur_, moveHits_;
    std::vector<RawContact> contacts_, prevContacts_, moveContacts_;
    // Narrowphase passes (one per step) and the manifolds of a trigger pair before its test.
    uint32_t nearPass_ = 0;
    float nearPassDt_ = 0.0f;
    bool nearSameDt_ = false;
    btManifoldArray nearManifolds_;
    std::vector<const btPersistentManifold*> nearBefore_;
    std::vector<int> nearBeforeCounts_;
    std::vector<btManifoldPoint> nearBeforePoints_;
    std::vector<Event> events_;
    std::vector<Event> exits_;
    std::vector<std::unique_ptr<Collision>> collisions_;
    int deliverDepth_ = 0;
    // Exit events EndPairs delivers, one reused list per nesting level (a handler may end
    // pairs of its own); a deque keeps outer lists in place while inner ones are added.
    std::deque<std::vector<Event>> endedPairs_;
    size_t endPairsDepth_ = 0;
    // ReattachUnder's list, taken while in use (a handler it reaches may reattach too).
    std::vector<Collider*> reattachList_;
    uint32_t settingsVersion_ = 0;
    int stepCount_ = 0;
    static constexpr int kLoadSteps = 10;
    int loadSteps_ = kLoadSteps;
    uint64_t nextColliderOrder_ = 0;
    int dispatchDepth_ = 0;
    bool locked_ = false;
    bool structureDirty_ = true;
};

}  // namespace heft
