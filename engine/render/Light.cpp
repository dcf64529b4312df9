/*
 * Tracks enabled lights in the order they were enabled and gives the scene-wide sky, ambient and
 * fog settings their starting values. A light that is disabled and enabled again moves to the back
 * of the list, which matters to code that takes the first one.
 */
#include "engine/render/Light.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

namespace heft {

namespace {
// Built on first use, so it does not depend on the order in which other statics are initialised.
std::vector<Light*>& Lights() {
    static std::vector<Light*> l;
    return l;
}
}  // namespace

const std::vector<Light*>& Light::All() { return Lights(); }
void Light::OnEnable() {
    // Enabling a light that is already listed neither duplicates nor moves it.
    if (std::find(Lights().begin(), Lights().end(), this) == Lights().end()) Lights().push_back(this);
}
void Light::OnDisable() { Lights().erase(std::remove(Lights().begin(), Lights().end(), this), Lights().end()); }

SessionStatic<Material*> RenderSettings::skybox{nullptr};
SessionStatic<Color> RenderSettings::ambientSkyColor{Color(0.62f, 0.70f, 0.85f, 1)};
SessionStatic<Color> RenderSettings::ambientGroundColor{Color(0.42f, 0.38f, 0.36f, 1)};
SessionStatic<float> RenderSettings::ambientIntensity{1.0f};
SessionStatic<bool> RenderSettings::fog{false};
SessionStatic<Color> RenderSettings::fogColor{Color(0.8f, 0.85f, 0.95f, 1)};
SessionStatic<float> RenderSettings::fogStartDistance{30.0f};
SessionStatic<float> RenderSettings::fogEndDistance{120.0f};

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Base<Behaviour>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows);
}

}  // namespace heft
