#pragma once
// Authoring tool for the arcade set piece's routes: a thin road mesh along a spline, on
// a child named after the object followed by "RoadMesh".
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;
class BezierSpline;
class GameObject;
class Material;

class ArcadePathMeshGenerator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ArcadePathMeshGenerator>& t);

    float width = 0.025f;
    float thickness = 0.025f;
    Material* roadMat = nullptr;
    bool flattenSurface = true;
    float sampleSpacing = 0.1f;

    // The mesh object under `obj` (made once, its mesh rebuilt each time).
    GameObject* CreatePathMesh(GameObject& obj, const BezierSpline& spline);
    // The path is sampled without a helper component: nothing to remove.
    void DestroyTemps() {}
};

}  // namespace heft
