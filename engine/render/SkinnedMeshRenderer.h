#pragma once
// A mesh deformed by blend shapes (weights 0..100) and bones. Deformation runs on the
// CPU into this renderer's own mesh, only when a weight or a bone moved.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace heft {

template <class T>
class TypeBuilder;

class Mesh;

class SkinnedMeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    Mesh* sharedMesh() const { return mesh_; }
    void SetSharedMesh(Mesh* m);
    // Bone i deforms the vertices weighted to bone i with the mesh's bind pose i.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(const std::string& name) const;

    // The deformed mesh in this renderer's local space (what is drawn).
    void BakeMesh(Mesh& out) const;
    // The renderer's own deformed copy, refreshed when anything changed.
    Mesh* deformedMesh();
    Bounds bounds() const override;
    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;

private:
    bool NeedsRebake() const;
    Mesh* mesh_ = nullptr;
    std::vector<float> weights_;
    mutable std::vector<Matrix4x4> skinScratch_;  // kept between bakes: a frame allocates nothing
    std::unique_ptr<Mesh> baked_;
    bool dirty_ = true;
    std::vector<uint32_t> boneVersions_;
    uint32_t selfVersion_ = 0;
};

}  // namespace heft
