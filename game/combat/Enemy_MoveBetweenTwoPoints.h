#pragma once
// A patrol: MovementTransform walks from where it stands to To, then to From, then back,
// for ever, facing the end of each leg.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class Enemy_MoveBetweenTwoPoints final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_MoveBetweenTwoPoints>& t);

    Ref<Transform> From;
    Ref<Transform> To;
    Ref<Transform> MovementTransform;
    TwoVector3Lerp MovementLerp;

    bool GoesToTo() const { return goTo; }

    void Start() override;
    void Update() override;
    void StartMoving();

private:
    bool goTo = true;
    bool activated = false;
};

}  // namespace heft
