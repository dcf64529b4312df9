#pragma once
// A platform that starts a guided size step when the player steps on it, once: the
// platform disappears, OnActivated runs, and OnFinish runs when the player is released.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "game/setpieces/FtueType.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;

class PlatformFtue final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlatformFtue>& t);

    FtueType ftueType = FtueType::GoBig;
    Ref<Collider> col;
    Event<> OnActivated;
    Event<> OnFinish;

    void OnTriggerEnter(Collider& other) override;
    void OnFinishHandler();
};

}  // namespace heft
