/*
 * Holds a box as a centre and full edge lengths; BuildShape scales and halves the size for Bullet.
 * Each setter stores its value before calling ShapeChanged, so that call sees the new one.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace heft {

template <class T>
class TypeBuilder;

class BoxCollider : public Collider {
public:
    static void Reflect(TypeBuilder<BoxCollider>& t);

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; ShapeChanged(); }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; ShapeChanged(); }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace heft
