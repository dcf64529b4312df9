#pragma once
// Base of everything drawn in the world. Materials are shared assets: sharedMaterial()
// returns the asset itself (changing it changes every user); material() gives this
// renderer its own copy on first use and keeps returning that copy.
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectStorage.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace heft {

template <class T>
class TypeBuilder;

class Camera;
class Material;
class Mesh;

// A renderer's materials. From object storage like the object itself: a copy made in play
// (a gunner's bullet, an effect) takes a block a destroyed one gave back, not the heap.
using RendererMaterials = std::vector<Material*, StorageAllocator<Material*>>;

class Renderer : public Behaviour {
public:
    static void Reflect(TypeBuilder<Renderer>& t);
    ~Renderer() override;

    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(Material* m);
    const RendererMaterials& sharedMaterials() const { return materials_; }
    // Copied into the list the renderer has (a dead enemy's look swapped in takes no heap).
    void SetSharedMaterials(std::span<Material* const> m);
    void SetSharedMaterials(std::initializer_list<Material*> m) { SetSharedMaterials(std::span<Material* const>(m.begin(), m.size())); }
    // This renderer's own copy of the first material (made on first use).
    Material* material();
    void SetMaterial(Material* m) { SetSharedMaterial(m); }
    // Own copies of every material.
    const RendererMaterials& materials();

    // Lower draws first among renderers of the same queue (sprites and transparent objects).
    int sortingOrder = 0;
    bool castShadows = true;
    // World-space bounds for culling and sorting.
    virtual Bounds bounds() const;
    bool isVisible() const { return isActiveAndEnabled(); }
    // What to draw for this camera: a mesh and its model matrix (world-built geometry such
    // as particles and trails uses the identity). False when there is nothing to draw.
    virtual bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model);
    // True when the mesh's bounds under the model matrix hold everything drawn, so the
    // renderer can skip it outside the camera's frustum.
    virtual bool frustumCullable() const { return false; }
    // A texture drawn in place of the material's "_MainTex" (sprites, text, shadows).
    virtual class Texture* mainTextureOverride() const { return nullptr; }
    // The shader of the built-in material used when no material is set.
    virtual const char* defaultShader() const { return "Lit"; }

    void OnEnable() override;
    void OnDisable() override;
    // Every active and enabled renderer, in the order they were enabled.
    static const std::vector<Renderer*>& All();

protected:
    RendererMaterials materials_;

private:
    Material* OwnCopy(size_t index);
    std::vector<std::unique_ptr<Material>> owned_;
    int32_t registryIndex_ = -1;
};

}  // namespace heft
