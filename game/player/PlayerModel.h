#pragma once
// One blend shape of the body mesh follows the size value (weights 0 to 100).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class SkinnedMeshRenderer;
class Transform;

class PlayerModel final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerModel>& t);

    Ref<SkinnedMeshRenderer> mesh;
    Ref<Transform> rig;
    int shapeKeyIndex = 0;
    bool useKey = true;
    float MinValue = 0.0f;
    float MidValue = 50.0f;
    float MaxValue = 100.0f;

    void OnSliderChange(float t);
    void Start() override;
};

}  // namespace heft
