#pragma once
// A directional light: it shines along its transform's forward. The first enabled light
// lights the scene; ambient light comes from RenderSettings.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    static void Reflect(TypeBuilder<Light>& t);
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    LightShadows shadows = LightShadows::None;

    static const std::vector<Light*>& All();
    void OnEnable() override;
    void OnDisable() override;
};

// Scene-wide lighting and sky.
class Material;
class RenderSettings {
public:
    static SessionStatic<Material*> skybox;
    // Hemispheric ambient: sky colour from above, ground colour from below.
    static SessionStatic<Color> ambientSkyColor;
    static SessionStatic<Color> ambientGroundColor;
    static SessionStatic<float> ambientIntensity;
    static SessionStatic<bool> fog;
    static SessionStatic<Color> fogColor;
    static SessionStatic<float> fogStartDistance, fogEndDistance;
};

}  // namespace heft
