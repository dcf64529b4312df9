#pragma once
// Which mesh a MeshRenderer on the same object draws.
#include "engine/core/Component.h"

namespace heft {

template <class T>
class TypeBuilder;

class Mesh;

class MeshFilter : public Component {
public:
    static void Reflect(TypeBuilder<MeshFilter>& t);
    Mesh* sharedMesh() const { return mesh_; }
    void SetSharedMesh(Mesh* m) { mesh_ = m; }
    Mesh* mesh() const { return mesh_; }
    void SetMesh(Mesh* m) { mesh_ = m; }

private:
    Mesh* mesh_ = nullptr;
};

}  // namespace heft
