#pragma once
// A level-building helper for mazes: a width and the wall and corner pieces to lay out.
// Laying out is done by hand in the level; Build does nothing at run time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

class MazeWall final : public Behaviour {
public:
    static void Reflect(TypeBuilder<MazeWall>& t);

    float width = 1.0f;
    Ref<GameObject> wall;
    Ref<GameObject> corner;

    void Build() {}
};

}  // namespace heft
