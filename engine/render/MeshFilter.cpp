/*
 * Lets a filter hand out either a mesh it merely points to or one it owns.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"

namespace heft {

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) { t.Base<Component>().Field("mesh", &MeshFilter::mesh_); }

MeshFilter::~MeshFilter() = default;

Mesh* MeshFilter::SetOwnedMesh(std::unique_ptr<Mesh> m) {
    // Frees the previous owned mesh, so pointers to it go stale here.
    owned_ = std::move(m);
    mesh_ = owned_.get();
    return mesh_;
}

}  // namespace heft
