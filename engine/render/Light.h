#pragma once
// A directional light: it shines along its transform's forward. The first enabled light
// lights the scene; ambient light comes from RenderSettings.
#include <vector>

#include "engine/core/Behaviour.h"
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
    static Material* skybox;
    // Hemispheric ambient: sky colour from above, ground colour from below.
    static Color ambientSkyColor;
    static Color ambientGroundColor;
    static float ambientIntensity;
    static bool fog;
    static Color fogColor;
    static float fogStartDistance, fogEndDistance;
    static void Reset();
};

}  // namespace heft
