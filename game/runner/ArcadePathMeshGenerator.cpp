/*
 * Builds a road mesh along a whole spline and puts it on a child of the given object. The spline
 * is turned into a Bezier path by CreatePathFromSpline::PathOf and sampled into a VertexPath, from
 * which M_RoadMeshCreator fills the mesh. The child is looked up by name, so repeated calls reuse
 * it and its components and replace only the mesh.
 */
#include "game/runner/ArcadePathMeshGenerator.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/VertexPath.h"
#include "game/runner/CreatePathFromSpline.h"
#include "game/runner/M_RoadMeshCreator.h"

namespace heft {

void ArcadePathMeshGenerator::Reflect(TypeBuilder<ArcadePathMeshGenerator>& t) {
    t.Base<Behaviour>()
        .Field("width", &ArcadePathMeshGenerator::width)
        .Field("thickness", &ArcadePathMeshGenerator::thickness)
        .Field("roadMat", &ArcadePathMeshGenerator::roadMat)
        .Field("flattenSurface", &ArcadePathMeshGenerator::flattenSurface)
        .Field("sampleSpacing", &ArcadePathMeshGenerator::sampleSpacing);
}

GameObject* ArcadePathMeshGenerator::CreatePathMesh(GameObject& obj, const BezierSpline& spline) {
    // A road needs two points, so an empty or single-point spline returns null before any child is
    // made.
    if (spline.pointCount() < 2) return nullptr;
    // The spacing has a floor of 0.001, so a zero or negative setting never reaches the sampler.
    const VertexPath path = VertexPath::Build(CreatePathFromSpline::PathOf(spline, 0, spline.pointCount() - 1),
                                              sampleSpacing > 0.001f ? sampleSpacing : 0.001f);
    const std::string name = obj.name() + "RoadMesh";
    Transform* holderT = obj.transform()->Find(name);
    GameObject* holder = holderT ? holderT->gameObject() : nullptr;
    if (!holder) {
        holder = GameObject::Create(name, obj.transform());
        holder->transform()->SetLocalPosition(Vector3::zero());
    }
    MeshFilter* filter = holder->GetComponent<MeshFilter>();
    if (!filter) filter = holder->AddComponent<MeshFilter>();
    MeshRenderer* renderer = holder->GetComponent<MeshRenderer>();
    if (!renderer) renderer = holder->AddComponent<MeshRenderer>();
    // The filter takes ownership of the new mesh; the raw pointer is used just to fill it.
    Mesh* mesh = filter->SetOwnedMesh(std::make_unique<Mesh>());
    M_RoadMeshCreator::BuildMesh(path, width, thickness, false, *mesh);
    if (roadMat) {
        renderer->SetSharedMaterials({roadMat, roadMat, roadMat});
        // This changes the material itself, so the scale applies wherever roadMat is shared.
        roadMat->SetTextureScale("_MainTex", Vector2(1, 1));
    }
    return holder;
}

}  // namespace heft
