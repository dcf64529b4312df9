/*
 * Deforms a source mesh on the CPU, first adding blend shape offsets and then blending bone
 * matrices, and hands the result to the renderer in local space. GetGeometry asks deformedMesh,
 * which calls BakeMesh only when NeedsRebake finds a changed weight, bone or transform. Setters
 * raise dirty_, while bones and transforms are watched by comparing change counts with those
 * stored at the last bake. The source mesh is read and never written.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderMath.h"

namespace heft {

// The baked mesh is created once and refilled, so the pointer given out by deformedMesh stays the
// same for the renderer's life.
SkinnedMeshRenderer::SkinnedMeshRenderer() : baked_(std::make_unique<Mesh>()) { baked_->MarkDynamic(); }
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

// Keeps the pointer without owning it. All weights restart at zero, even when the same mesh is set
// again.
void SkinnedMeshRenderer::SetSharedMesh(Mesh* m) {
    mesh_ = m;
    weights_.assign(m ? static_cast<size_t>(m->blendShapeCount()) : 0, 0.0f);
    dirty_ = true;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float w) {
    // Loaded renderers get their mesh before their weights; keep one weight per shape.
    if (mesh_ && weights_.size() < static_cast<size_t>(mesh_->blendShapeCount()))
        weights_.resize(static_cast<size_t>(mesh_->blendShapeCount()), 0.0f);
    // An unknown index is ignored, so the -1 from GetBlendShapeIndex can be passed straight in.
    if (index < 0 || index >= static_cast<int>(weights_.size())) return;
    w = Mathf::Clamp(w, 0.0f, 100.0f);
    // Setting an unchanged weight every frame must not cost a bake.
    if (weights_[static_cast<size_t>(index)] == w) return;
    weights_[static_cast<size_t>(index)] = w;
    dirty_ = true;
}

// Reads 0 for a bad index and also for a shape whose weight has not been allocated yet.
float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(weights_.size())) return 0.0f;
    return weights_[static_cast<size_t>(index)];
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
    return mesh_ ? mesh_->GetBlendShapeIndex(name) : -1;
}

// Leaves dirty_ and the stored counts alone, so baking into another mesh does not affect the
// renderer's own copy. The target must not be the source mesh, since offsets are added on top of
// what was copied. Though const, it writes skinScratch_, so two bakes of one renderer must not
// overlap.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!mesh_) {
        out.Clear();
        return;
    }
    const Mesh& src = *mesh_;
    const size_t n = src.vertices.size();
    // Starting from fresh copies keeps the offsets of earlier bakes from piling up.
    out.vertices = src.vertices;
    out.normals = src.normals;
    out.uv = src.uv;
    out.colors = src.colors;
    if (out.subMeshCount() != src.subMeshCount() || out.indexCount() != src.indexCount()) {
        out.SetSubMeshCount(src.subMeshCount());
        for (int s = 0; s < src.subMeshCount(); ++s) out.SetTriangles(src.GetTriangles(s), s);
    }
    // Blend shapes: between the two frames around the weight, from zero below the first.
    for (size_t si = 0; si < src.blendShapes.size() && si < weights_.size(); ++si) {
        float w = weights_[si];
        const auto& frames = src.blendShapes[si].frames;
        if (w <= 0.0f || frames.empty()) continue;
        // Frames must be in ascending weight. With frames at 50 and 100, weight 75 picks hi = 1
        // and t = 0.5; with a single frame at 100, weight 30 blends from zero with t = 0.3. A
        // weight beyond the last frame stops at t = 1.
        size_t hi = 0;
        while (hi + 1 < frames.size() && frames[hi].weight < w) ++hi;
        const BlendShapeFrame& fb = frames[hi];
        const BlendShapeFrame* fa = hi > 0 ? &frames[hi - 1] : nullptr;
        float wa = fa ? fa->weight : 0.0f;
        float t = fb.weight > wa ? Mathf::Clamp01((w - wa) / (fb.weight - wa)) : 1.0f;
        // Offset arrays may be shorter than the mesh; vertices past their end stay put.
        for (size_t v = 0; v < n && v < fb.deltaVertices.size(); ++v) {
            Vector3 a = fa && v < fa->deltaVertices.size() ? fa->deltaVertices[v] : Vector3{};
            out.vertices[v] += Vector3::LerpUnclamped(a, fb.deltaVertices[v], t);
            if (v < fb.deltaNormals.size() && v < out.normals.size()) {
                Vector3 na = fa && v < fa->deltaNormals.size() ? fa->deltaNormals[v] : Vector3{};
                out.normals[v] += Vector3::LerpUnclamped(na, fb.deltaNormals[v], t);
            }
        }
    }
    // Bones: vertex = rendererFromWorld * bone.localToWorld * bindpose * vertex, weighted.
    if (!bones.empty() && src.boneWeights.size() == n && !src.bindposes.empty()) {
        // The renderer's own transform is taken out here because GetGeometry applies it again when
        // drawing.
        Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        std::vector<Matrix4x4>& skin = skinScratch_;
        skin.resize(src.bindposes.size());
        for (size_t b = 0; b < skin.size(); ++b) {
            Transform* t = b < bones.size() ? bones[b].Get() : nullptr;
            // With no bone for a bind pose, its vertices keep their local position.
            skin[b] = t ? toLocal * t->localToWorldMatrix() * src.bindposes[b] : Matrix4x4::identity();
        }
        auto bone = [&](int i) -> const Matrix4x4& {
            static const Matrix4x4 id;
            return i >= 0 && static_cast<size_t>(i) < skin.size() ? skin[static_cast<size_t>(i)] : id;
        };
        for (size_t v = 0; v < n; ++v) {
            const BoneWeight& bw = src.boneWeights[v];
            // Taken from the output, so bones act on the shape after its blend offsets.
            Vector3 p = out.vertices[v];
            Vector3 nn = v < out.normals.size() ? out.normals[v] : Vector3{};
            Vector3 rp, rn;
            const int idx[4] = {bw.boneIndex0, bw.boneIndex1, bw.boneIndex2, bw.boneIndex3};
            const float w[4] = {bw.weight0, bw.weight1, bw.weight2, bw.weight3};
            for (int k = 0; k < 4; ++k) {
                // Weights are not rescaled, so they should add up to 1: a total of 0.5 would pull
                // the vertex halfway to the local origin.
                if (w[k] == 0.0f) continue;
                rp += bone(idx[k]).MultiplyPoint3x4(p) * w[k];
                rn += bone(idx[k]).MultiplyVector(nn) * w[k];
            }
            out.vertices[v] = rp;
            // Summing bone results and offsets changes the length of a normal, so it is restored.
            if (v < out.normals.size()) out.normals[v] = rn.normalized();
        }
    } else {
        for (auto& nn : out.normals) nn = nn.normalized();
    }
    // The arrays were written directly, so the box that bounds() reads has to be recomputed.
    out.RecalculateBounds();
    out.MarkModified();
}

bool SkinnedMeshRenderer::NeedsRebake() const {
    if (dirty_) return true;
    if (boneVersions_.size() != bones.size()) return true;
    for (size_t i = 0; i < bones.size(); ++i) {
        Transform* t = bones[i].Get();
        // A missing bone counts as 0, matching what deformedMesh stores for it.
        if ((t ? t->changeCount() : 0) != boneVersions_[i]) return true;
    }
    // Moving the renderer alters the result only with bones, through toLocal; a mesh with blend
    // shapes alone is unaffected.
    return !bones.empty() && transform()->changeCount() != selfVersion_;
}

Mesh* SkinnedMeshRenderer::deformedMesh() {
    if (!mesh_) return nullptr;
    // Loading can fill mesh_ without SetSharedMesh, so the weights may still be too few here.
    if (weights_.size() < static_cast<size_t>(mesh_->blendShapeCount()))
        weights_.resize(static_cast<size_t>(mesh_->blendShapeCount()), 0.0f);
    if (NeedsRebake()) {
        BakeMesh(*baked_);
        // Counts are stored along with the bake they describe, and the next call compares against
        // them.
        boneVersions_.resize(bones.size());
        for (size_t i = 0; i < bones.size(); ++i) {
            Transform* t = bones[i].Get();
            boneVersions_[i] = t ? t->changeCount() : 0;
        }
        selfVersion_ = transform()->changeCount();
        dirty_ = false;
    }
    return baked_.get();
}

bool SkinnedMeshRenderer::GetGeometry(const Camera&, Mesh*& m, Matrix4x4& model) {
    m = deformedMesh();
    if (!m) return false;
    model = transform()->localToWorldMatrix();
    return true;
}

// Does not bake: it uses the box of the last bake, or the source mesh's box before the first one.
Bounds SkinnedMeshRenderer::bounds() const {
    const Mesh* m = baked_ && !baked_->vertices.empty() ? baked_.get() : mesh_;
    if (!m) return Renderer::bounds();
    return TransformBounds(m->bounds(), transform()->localToWorldMatrix());
}

// Fields are bound directly and not through the setters; the first bake after loading relies on
// dirty_ starting out true.
void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::mesh_)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::weights_);
}

}  // namespace heft
