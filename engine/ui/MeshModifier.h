#pragma once
// A component that changes the vertices of the graphic on its object after they are
// built (Shadow, Outline). Changing a modifier's settings must call SetVerticesDirty.
#include "engine/core/Behaviour.h"
#include "engine/ui/UIVertex.h"

namespace heft {

template <class T>
class TypeBuilder;


class MeshModifier : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

protected:
    void MarkGraphicDirty();
};

// Draws the graphic once more behind itself, offset and recoloured.
class Shadow : public MeshModifier {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    void ModifyMesh(VertexHelper& vh) override;

    static void Reflect(TypeBuilder<Shadow>& t);

protected:
    void AddCopy(VertexHelper& vh, size_t vertexCount, size_t indexCount, Vector2 offset);
};

// Four shadow copies around the graphic.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace heft
