/*
 * Describes the physics components to the reflection system and enters them in a type registry
 * under fixed names. Each Reflect body names its base type and lists what that type adds, so
 * shared entries such as isTrigger or anchor are written once, on Collider or Joint. Properties
 * pair a getter with a setter, while a few plain values are bound directly as fields.
 * RegisterPhysicsTypes then adds the enums and every type that has a Reflect body here; a new
 * component needs both parts.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

// The strings are separate from the C++ identifiers: renaming a getter or setter leaves the
// reflected name alone, while editing a string changes the name that users of the registry see.
void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Base<Component>()
        .Property("enabled", &Collider::enabled, &Collider::SetEnabled)
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
}
void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>()
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}
void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>()
        .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}
void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>()
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}
// There is no center or size as on the box, sphere and capsule; convex is the only entry added to
// those of Collider.
void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
    t.Base<Collider>().Property("convex", &MeshCollider::convex, &MeshCollider::SetConvex);
}
// The base is Collider and not CapsuleCollider, so center, radius and height are listed again. No
// direction is offered, in keeping with PlaceOwnObject, which keeps the controller's capsule
// upright.
void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
    t.Base<Collider>()
        .Property("center", &CharacterController::center, &CharacterController::SetCenter)
        .Property("radius", &CharacterController::radius, &CharacterController::SetRadius)
        .Property("height", &CharacterController::height, &CharacterController::SetHeight)
        .Property("slopeLimit", &CharacterController::slopeLimit, &CharacterController::SetSlopeLimit)
        .Property("stepOffset", &CharacterController::stepOffset, &CharacterController::SetStepOffset)
        .Property("skinWidth", &CharacterController::skinWidth, &CharacterController::SetSkinWidth)
        .Property("minMoveDistance", &CharacterController::minMoveDistance, &CharacterController::SetMinMoveDistance)
        .Property("detectCollisions", &CharacterController::detectCollisions,
                  &CharacterController::SetDetectCollisions);
}
// The base is Component, so none of Collider's entries apply to a body. The pending move targets
// that Sync consumes are not listed either, as they are requests for one step and not settings.
// WakeUp and Sleep are bound as methods because they are actions with no value to read back.
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Base<Component>()
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("detectCollisions", &Rigidbody::detectCollisions, &Rigidbody::SetDetectCollisions)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
        .Property("collisionDetectionMode", &Rigidbody::collisionDetectionMode, &Rigidbody::SetCollisionDetectionMode)
        .Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
}
void Joint::Reflect(TypeBuilder<Joint>& t) {
    t.Base<Component>()
        .Field("connectedBody", &Joint::connectedBody_)
        .Property("anchor", &Joint::anchor, &Joint::SetAnchor)
        .Property("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor)
        .Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                  &Joint::SetAutoConfigureConnectedAnchor)
        .Property("axis", &Joint::axis, &Joint::SetAxis)
        .Property("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision);
}
// A plain value with no base type, so its two members are bound as fields without accessors.
void SoftJointLimit::Reflect(TypeBuilder<SoftJointLimit>& t) {
    t.Field("limit", &SoftJointLimit::limit).Field("bounciness", &SoftJointLimit::bounciness);
}
void CharacterJoint::Reflect(TypeBuilder<CharacterJoint>& t) {
    t.Base<Joint>()
        .Property("swingAxis", &CharacterJoint::swingAxis, &CharacterJoint::SetSwingAxis)
        .Property("lowTwistLimit", &CharacterJoint::lowTwistLimit, &CharacterJoint::SetLowTwistLimit)
        .Property("highTwistLimit", &CharacterJoint::highTwistLimit, &CharacterJoint::SetHighTwistLimit)
        .Property("swing1Limit", &CharacterJoint::swing1Limit, &CharacterJoint::SetSwing1Limit)
        .Property("swing2Limit", &CharacterJoint::swing2Limit, &CharacterJoint::SetSwing2Limit)
        .Property("enableProjection", &CharacterJoint::enableProjection, &CharacterJoint::SetEnableProjection)
        .Property("projectionDistance", &CharacterJoint::projectionDistance, &CharacterJoint::SetProjectionDistance);
}
// Adds nothing of its own, but the base link is still needed for the entries of Joint to apply to
// it.
void FixedJoint::Reflect(TypeBuilder<FixedJoint>& t) { t.Base<Joint>(); }

// Collider and Joint are added ahead of the types that name them as base; keep that order when
// adding a type.
void RegisterPhysicsTypes(TypeRegistry& r) {
    // The numbers are literals and are not read from the enum, so a change to the C++ values has
    // to be repeated here. They are neither in order nor contiguous: 3 and 4 have no name.
    r.AddEnum<ForceMode>("ForceMode", {{"Force", 0}, {"Acceleration", 5}, {"Impulse", 1}, {"VelocityChange", 2}});
    r.AddEnum<CollisionDetectionMode>(
        "CollisionDetectionMode",
        {{"Discrete", 0}, {"Continuous", 1}, {"ContinuousDynamic", 2}, {"ContinuousSpeculative", 3}});
    r.AddEnum<QueryTriggerInteraction>("QueryTriggerInteraction", {{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}});
    r.Add<SoftJointLimit>("SoftJointLimit");
    r.Add<Collider>("Collider");
    r.Add<BoxCollider>("BoxCollider");
    r.Add<SphereCollider>("SphereCollider");
    r.Add<CapsuleCollider>("CapsuleCollider");
    r.Add<MeshCollider>("MeshCollider");
    r.Add<CharacterController>("CharacterController");
    r.Add<Rigidbody>("Rigidbody");
    r.Add<Joint>("Joint");
    r.Add<CharacterJoint>("CharacterJoint");
    r.Add<FixedJoint>("FixedJoint");
}

}  // namespace heft
