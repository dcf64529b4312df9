#pragma once
// A stand-alone road through designer-placed points (open or a closed loop), built on
// one reused "Road Mesh Holder" object with a collider from the same mesh.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Material;
class Transform;

class RoadCreator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RoadCreator>& t);

    bool isClosedLoop = false;
    std::vector<Ref<Transform>> roadPoints;
    int space = 2;  // 2: the path lies in the horizontal plane; anything else is three-dimensional
    float roadWidth = 0.4f;
    float thickness = 0.15f;
    bool flattenSurface = true;
    Material* roadMaterial = nullptr;
    Material* undersideMaterial = nullptr;
    float textureTiling = 1.0f;
    float sampleSpacing = 0.5f;

    void CreateRoad();
    GameObject* MeshHolder() const { return meshHolder.Get(); }

private:
    Ref<GameObject> meshHolder;
};

}  // namespace heft
