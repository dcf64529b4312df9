/*
 * Copies one component's sky, ambient and fog values into the global RenderSettings when it is
 * enabled, and registers the same fields for reflection.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace heft {

void RenderEnvironment::OnEnable() { Apply(); }

// The settings are static, so the last environment applied wins; a field changed later does not
// reach them until this runs again.
void RenderEnvironment::Apply() const {
    RenderSettings::skybox = skybox;
    RenderSettings::ambientSkyColor = ambientSkyColor;
    RenderSettings::ambientGroundColor = ambientGroundColor;
    RenderSettings::ambientIntensity = ambientIntensity;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
}

// A new setting needs a line both here and in Apply.
void RenderEnvironment::Reflect(TypeBuilder<RenderEnvironment>& t) {
    t.Base<Behaviour>()
        .Field("skybox", &RenderEnvironment::skybox)
        .Field("ambientSkyColor", &RenderEnvironment::ambientSkyColor)
        .Field("ambientGroundColor", &RenderEnvironment::ambientGroundColor)
        .Field("ambientIntensity", &RenderEnvironment::ambientIntensity)
        .Field("fog", &RenderEnvironment::fog)
        .Field("fogColor", &RenderEnvironment::fogColor)
        .Field("fogStartDistance", &RenderEnvironment::fogStartDistance)
        .Field("fogEndDistance", &RenderEnvironment::fogEndDistance);
}

}  // namespace heft
