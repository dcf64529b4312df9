/*
 * Feeds the renderer with the sibling filter's mesh and this object's world matrix.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderMath.h"

namespace heft {

Mesh* MeshRenderer::mesh() const {
    // The found filter is cached; while there is none, each call searches again.
    MeshFilter* f = filter_.Get();
    if (!f) {
        f = GetComponent<MeshFilter>();
        filter_ = f;
    }
    return f ? f->sharedMesh() : nullptr;
}

bool MeshRenderer::GetGeometry(const Camera&, Mesh*& m, Matrix4x4& model) {
    m = mesh();
    if (!m) return false;
    model = transform()->localToWorldMatrix();
    return true;
}

Bounds MeshRenderer::bounds() const {
    Mesh* m = mesh();
    if (!m) return Renderer::bounds();
    // Takes the mesh's stored bounds, which edits to its vertices do not change until they are
    // recalculated.
    return TransformBounds(m->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) { t.Base<Renderer>(); }

}  // namespace heft
