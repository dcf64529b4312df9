#pragma once
// Something the see-through pass may hide while it stands between the camera and the
// player. Hide and UnHide are each called once per change, never twice in a row.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class Hideable : public Behaviour {
public:
    static void Reflect(TypeBuilder<Hideable>& t);

    Hideable();
    ~Hideable() override;
    // Whether a Hideable exists in memory at all (alive or waiting to be freed): most levels
    // have none, and a cast that can find no Hideable need not be made.
    static bool AnyExists();

    virtual void Hide() = 0;
    virtual void UnHide() = 0;
};

}  // namespace heft
