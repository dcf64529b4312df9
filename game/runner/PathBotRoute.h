#pragma once
// The autoplay bot's route through a generated track: once the track and every
// section's obstacles stand, it fills the level's BotRoute with waypoints along the
// main spline's centre, lined up around each PathBotHint in the sections, and a last
// one `runOut` metres past the track's end.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class BotRoute;

class PathBotRoute final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PathBotRoute>& t);

    Ref<BotRoute> route;
    float step = 3.0f;       // metres between centre-line waypoints
    float startSize = 0.5f;
    float runOut = 6.0f;

    bool built() const { return built_; }
    // Builds now if the track is ready; true once built.
    bool TryBuild();
    void Update() override;

private:
    bool built_ = false;
};

}  // namespace heft
