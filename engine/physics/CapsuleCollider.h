/*
 * Holds a capsule's centre, radius, height and axis; each setter stores its value before calling
 * ShapeChanged(), and BuildShape reads the stored values.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace heft {

template <class T>
class TypeBuilder;

// height is the whole length, caps included; direction 0, 1, 2 is the x, y or z axis.
class CapsuleCollider : public Collider {
public:
    static void Reflect(TypeBuilder<CapsuleCollider>& t);

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; ShapeChanged(); }
    float radius() const { return radius_; }
    // Kept as given; BuildShape drops the sign and holds the scaled radius at 0.001 or more.
    void SetRadius(float r) { radius_ = r; ShapeChanged(); }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; ShapeChanged(); }
    int direction() const { return direction_; }
    // Values outside 0 to 2 fall back to the y axis, so -1 and 5 both store 1.
    void SetDirection(int d) { direction_ = d < 0 || d > 2 ? 1 : d; ShapeChanged(); }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace heft
