/*
 * Adds shadow and outline geometry to a graphic's finished mesh. Each copy is put in front of the
 * existing vertices and indices, so the original stays at the tail, where the next copy can find
 * it.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace heft {

void MeshModifier::MarkGraphicDirty() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

// The original geometry is the last vertexCount vertices and indexCount indices; the copy
// goes in front of everything so it draws first (behind).
void Shadow::AddCopy(VertexHelper& vh, size_t vertexCount, size_t indexCount, Vector2 offset) {
    const size_t srcV = vh.vertices.size() - vertexCount;
    const size_t srcI = vh.indices.size() - indexCount;
    const Color32 c = Color32::From(effectColor);
    // Copied out first, because inserting a vector's own range into itself is not allowed.
    std::vector<UIVertex> verts(vh.vertices.begin() + static_cast<std::ptrdiff_t>(srcV), vh.vertices.end());
    for (UIVertex& v : verts) {
        v.position += offset;
        // The copy fades with the graphic: alpha 128 under an effect alpha of 128 gives 128 * 128
        // / 255 = 64.
        v.color = {c.r, c.g, c.b, static_cast<uint8_t>(v.color.a * c.a / 255)};
    }
    std::vector<uint32_t> idx(vh.indices.begin() + static_cast<std::ptrdiff_t>(srcI), vh.indices.end());
    // Rebased to start at 0, the copy's place after insertion; the existing indices then move up
    // by vertexCount.
    for (uint32_t& x : idx) x -= static_cast<uint32_t>(srcV);
    for (uint32_t& x : vh.indices) x += static_cast<uint32_t>(vertexCount);
    vh.vertices.insert(vh.vertices.begin(), verts.begin(), verts.end());
    vh.indices.insert(vh.indices.begin(), idx.begin(), idx.end());
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    AddCopy(vh, vh.vertices.size(), vh.indices.size(), effectDistance);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    // Taken once, before the mesh grows: a quad of 4 vertices and 6 indices ends up with 20 and
    // 30.
    const size_t v = vh.vertices.size(), i = vh.indices.size();
    const Vector2 d = effectDistance;
    AddCopy(vh, v, i, {d.x, d.y});
    AddCopy(vh, v, i, {-d.x, d.y});
    AddCopy(vh, v, i, {d.x, -d.y});
    AddCopy(vh, v, i, {-d.x, -d.y});
}

void Shadow::Reflect(TypeBuilder<Shadow>& t) {
    t.Base<Behaviour>().Field("effectColor", &Shadow::effectColor).Field("effectDistance", &Shadow::effectDistance);
}

}  // namespace heft
