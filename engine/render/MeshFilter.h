#pragma once
// Which mesh a MeshRenderer on the same object draws.
#include <memory>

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
    // A mesh built at run time (roads, generated shapes) that lives and dies with this
    // filter. Not meant to be copied: a copy of the object would share it by pointer.
    Mesh* SetOwnedMesh(std::unique_ptr<Mesh> m);
    ~MeshFilter() override;

private:
    Mesh* mesh_ = nullptr;
    std::unique_ptr<Mesh> owned_;
};

}  // namespace heft
