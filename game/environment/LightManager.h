#pragma once
// A designer's handle on the scene's main light: scene events move and turn it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class Light;

class LightManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<LightManager>& t);
    static SessionStatic<Ref<LightManager>> instance;

    Ref<Light> sceneLight;

    // World position; world Euler angles in degrees. Nothing without a light.
    void SetPosition(float x, float y, float z);
    void SetRotation(float x, float y, float z);

    void Awake() override;
};

}  // namespace heft
