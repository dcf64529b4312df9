#pragma once
// A kinematic upright capsule moved only by Move(): collide-and-slide against every solid
// collider (static, kinematic and dynamic; it pushes none), climbing steps up to
// stepOffset and refusing ground steeper than slopeLimit. Between moves it stands in
// the world as a kinematic collider, so it overlaps triggers (enter, stay, exit at the
// steps) and dynamic bodies bump into it. Solid hits with rigid bodies during a move are
// reported to both objects as collisions at the next step.
// The capsule ignores the transform's rotation; its radius scales with the larger of
// the x and z scales and its height with the y scale.
#include <cstdint>

#include "engine/physics/Collider.h"

namespace heft {

template <class T>
class TypeBuilder;

namespace CollisionFlags {
enum : int { None = 0, Sides = 1, Above = 2, Below = 4 };
}

class CharacterController : public Collider {
public:
    static void Reflect(TypeBuilder<CharacterController>& t);

    // Returns the CollisionFlags of the move.
    int Move(Vector3 motion);
    // One frame at `speed` metres per second (its y part ignored) plus the world's
    // gravity for this frame; returns isGrounded.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    Vector3 velocity() const { return velocity_; }

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; ShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; ShapeChanged(); }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; ShapeChanged(); }
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float s) { stepOffset_ = s < 0.0f ? 0.0f : s; }
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float s) { skinWidth_ = s < 0.0001f ? 0.0001f : s; }
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float d) { minMoveDistance_ = d < 0.0f ? 0.0f : d; }
    // Off: Move ignores every collider and the capsule is out of the world.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool d);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return center_; }
    bool IsController() const override { return true; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    bool detectCollisions_ = true;
    bool grounded_ = false;
    int flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace heft
