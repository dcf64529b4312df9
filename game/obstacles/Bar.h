#pragma once
// One bar of a barred wall: scales between its open and closed local scales with its
// lerp's duration and curve.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class Bar final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Bar>& t);

    Vector3 OpenScale;
    Vector3 CloseScale{1, 1, 1};
    TwoVector3Lerp ScaleLerp;

    void Open();
    void Close();
    bool isMoving() const { return activated; }

    void Update() override;

private:
    void ScaleTo(Vector3 target);
    void Finished() { activated = false; }
    bool activated = false;
};

}  // namespace heft
