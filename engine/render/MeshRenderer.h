#pragma once
// Draws the MeshFilter's mesh: one material per sub-mesh (the last material repeats).
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace heft {

template <class T>
class TypeBuilder;

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& t);
    Mesh* mesh() const;
    Bounds bounds() const override;
    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;
    bool frustumCullable() const override { return true; }

private:
    mutable Ref<MeshFilter> filter_;
};

}  // namespace heft
