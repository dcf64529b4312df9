/*
 * Builds a road mesh on demand from the placed points. CreateRoad collects their positions, runs a
 * smooth path through them, samples it at even spacing and hands the samples to M_RoadMeshCreator,
 * which fills the mesh and dresses the holder object. The holder is kept between calls, so
 * building again replaces the road instead of adding a second one.
 */
#include "game/runner/RoadCreator.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/VertexPath.h"
#include "game/runner/M_RoadMeshCreator.h"

namespace heft {

void RoadCreator::Reflect(TypeBuilder<RoadCreator>& t) {
    t.Base<Behaviour>()
        .Field("isClosedLoop", &RoadCreator::isClosedLoop)
        .Field("roadPoints", &RoadCreator::roadPoints)
        .Field("space", &RoadCreator::space)
        .Field("roadWidth", &RoadCreator::roadWidth)
        .Field("thickness", &RoadCreator::thickness)
        .Field("flattenSurface", &RoadCreator::flattenSurface)
        .Field("roadMaterial", &RoadCreator::roadMaterial)
        .Field("undersideMaterial", &RoadCreator::undersideMaterial)
        .Field("textureTiling", &RoadCreator::textureTiling)
        .Field("sampleSpacing", &RoadCreator::sampleSpacing)
        .Method("CreateRoad", &RoadCreator::CreateRoad);
}

void RoadCreator::CreateRoad() {
    std::vector<Vector3> points;
    for (const Ref<Transform>& r : roadPoints)
        if (const Transform* t = r.Get()) points.push_back(t->position());
    // Unset points are already left out here. With fewer than two the call ends before touching
    // the holder, so an earlier road stays as it was.
    if (points.size() < 2) return;
    const bool horizontal = space == 2;
    std::vector<Vector3> placed = points;
    if (horizontal)
        for (Vector3& p : placed) p.y = 0.0f;
    // The floor of 0.01 keeps a zero or negative spacing from reaching the sampler.
    const VertexPath path =
        VertexPath::Build(BezierPath::Through(placed, isClosedLoop), sampleSpacing > 0.01f ? sampleSpacing : 0.01f);
    GameObject* holder = meshHolder.Get();
    if (!holder) {
        holder = GameObject::Create("Road Mesh Holder");
        holder->transform()->SetParent(transform(), false);
        meshHolder = holder;
    }
    MeshFilter* filter = holder->GetComponent<MeshFilter>();
    if (!filter) filter = holder->AddComponent<MeshFilter>();
    Mesh* mesh = filter->SetOwnedMesh(std::make_unique<Mesh>());
    // Flattening applies only to a horizontal path; in three dimensions flattenSurface is ignored.
    M_RoadMeshCreator::BuildMesh(path, roadWidth, thickness, horizontal && flattenSurface, *mesh);
    M_RoadMeshCreator::Dress(*holder, *mesh, roadMaterial, undersideMaterial, 1.0f, textureTiling);
}

}  // namespace heft
