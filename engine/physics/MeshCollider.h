#pragma once
// A triangle mesh: static (any shape, only without a dynamic body) or convex (its hull,
// usable on dynamic bodies). The mesh is given as vertices and triangle indices.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace heft {

template <class T>
class TypeBuilder;

class MeshCollider : public Collider {
public:
    static void Reflect(TypeBuilder<MeshCollider>& t);

    MeshCollider();
    ~MeshCollider() override;

    // Indices are three per triangle; out-of-range indices drop their triangle (logged).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void SetConvex(bool c) { convex_ = c; ShapeChanged(); }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace heft
