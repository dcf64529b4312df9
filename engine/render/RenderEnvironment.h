#pragma once
// A scene's sky, ambient light and fog: applied to RenderSettings when enabled, so the
// scene file carries its own look.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;
class Material;

class RenderEnvironment : public Behaviour {
public:
    static void Reflect(TypeBuilder<RenderEnvironment>& t);
    Material* skybox = nullptr;
    Color ambientSkyColor{0.62f, 0.70f, 0.85f, 1};
    Color ambientGroundColor{0.42f, 0.38f, 0.36f, 1};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.8f, 0.85f, 0.95f, 1};
    float fogStartDistance = 30.0f, fogEndDistance = 120.0f;

    void OnEnable() override;
    void Apply() const;
};

}  // namespace heft
