#pragma once
// Builds a road slab along a sampled path: a top strip, an underside and two sides, as
// three sub-meshes (road, underside, sides), on a new object whose mesh collider uses
// the very same mesh. Every road, border and route of the track goes through here.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Material;
class Mesh;
class Transform;
class VertexPath;

class M_RoadMeshCreator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<M_RoadMeshCreator>& t);

    float roadWidth = 0.4f;  // half of the road's width
    float thickness = 0.15f;
    bool flattenSurface = true;
    float textureTilingX = 1.0f, textureTilingY = 1.0f;
    Ref<Transform> parent;

    // Number in the next mesh object's name; counts for the whole run of the program.
    static SessionStatic<int> roadCount;

    // The new "Road Mesh Holder N" object, or null without a path.
    GameObject* CreatePath(const VertexPath* vertexPath, float width, float thickness, Material* roadMat,
                           Material* underMat);

    // The slab's layout. `flatFrame`: the path's up vector and up x tangent make the frame
    // (a flat path kept level); otherwise tangent x normal and the normal.
    static void BuildMesh(const VertexPath& path, float halfWidth, float depth, bool flatFrame, Mesh& out);
    // Renderer materials (road, underside, underside) and collider mesh for a built road.
    static void Dress(GameObject& holder, Mesh& mesh, Material* roadMat, Material* underMat, float tilingX, float tilingY);
};

}  // namespace heft
