/*
 * Moves an object along the track by distance and passes the section messages on to virtual hooks.
 * MoveOnPath updates the distance, and PlaceAt turns it into a position and facing by asking the
 * current PathManager. Without a manager, movement does nothing and the road width reads as 0.
 */
#include "game/runner/Runner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/runner/PathManager.h"
#include "game/runner/PathManagerMessages.h"
#include "game/runner/PathSection.h"

namespace heft {

void Runner::Reflect(TypeBuilder<Runner>& t) { t.Base<Behaviour>().Field("speed", &Runner::speed); }

float Runner::RoadWidth() const {
    const PathManager* m = PathManager::instance.Get();
    return m ? m->roadWidth : 0.0f;
}

// Listeners are registered before OnStart. A derived class that overrides Start must call this
// one, or its section hooks stay silent.
void Runner::Start() {
    Msg::AddListener<PathManager_PlayerEnteredSectionMsg>(this, &Runner::PlayerEnteredSection);
    Msg::AddListener<PathManager_PlayerFinishedEnteringSectionMsg>(this, &Runner::PlayerFinishedEntering);
    Msg::AddListener<PathManager_PlayerWillLeaveSectionMsg>(this, &Runner::PlayerWillLeaveSection);
    Msg::AddListener<PathManager_PlayerExitSectionMsg>(this, &Runner::PlayerExitSection);
    OnStart();
}

void Runner::PlaceAt(float distance) {
    const PathManager* m = PathManager::instance.Get();
    if (!m) return;
    Transform* t = transform();
    t->SetPosition(m->GetPositionOnPath(distance));
    t->LookAt(m->GetLookAtPosition(distance), Vector3::up());
}

float Runner::MoveOnPath(float speedMultiplier) {
    const PathManager* m = PathManager::instance.Get();
    if (!m) return 0.0f;
    const float before = distanceTravelled;
    // Clamped to the track, so the result can be less than the full step: at 99.5 on a track of
    // 100, a step of 1 stops at 100 and returns 0.5. A negative multiplier moves back, down to 0.
    distanceTravelled =
        std::clamp(distanceTravelled + speed * speedMultiplier * Time::deltaTime(), 0.0f, m->GetMaxDistanceOnPath());
    PlaceAt(distanceTravelled);
    return distanceTravelled - before;
}

void Runner::SetInitialPosition() { PlaceAt(0.0f); }

// The section is looked up on delivery and can be null, so hooks must check it.
void Runner::PlayerEnteredSection(PathManager_PlayerEnteredSectionMsg& m) { OnPlayerEnteredSection(m.section.Get()); }
void Runner::PlayerFinishedEntering(PathManager_PlayerFinishedEnteringSectionMsg& m) {
    OnPlayerFinishedEnteringSection(m.section.Get());
}
void Runner::PlayerWillLeaveSection(PathManager_PlayerWillLeaveSectionMsg& m) { OnPlayerWillLeaveSection(m.section.Get()); }
void Runner::PlayerExitSection(PathManager_PlayerExitSectionMsg& m) { OnPlayerExitSection(m.section.Get()); }

}  // namespace heft
