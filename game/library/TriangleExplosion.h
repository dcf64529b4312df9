#pragma once
// Shatters its object: every second triangle of its mesh becomes a small physics piece
// (both faces drawn) that falls apart and vanishes within a second; the object itself is
// hidden and, when asked, destroyed a second later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

class TriangleExplosion final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TriangleExplosion>& t);

    void SplitMesh(bool destroy);
    // The holder of the pieces of the last split (null before one).
    GameObject* pieces() const;

private:
    Coroutine Split(bool destroy);
    Ref<GameObject> holder_;
};

}  // namespace heft
