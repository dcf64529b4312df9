#pragma once
// Something that advances along the runner track by distance: it keeps the distance it
// has travelled, stands at the track position for it and faces along the track. The
// section messages reach the hooks of derived runners.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;
class PathSection;
struct PathManager_PlayerEnteredSectionMsg;
struct PathManager_PlayerFinishedEnteringSectionMsg;
struct PathManager_PlayerWillLeaveSectionMsg;
struct PathManager_PlayerExitSectionMsg;

class Runner : public Behaviour {
public:
    static void Reflect(TypeBuilder<Runner>& t);

    float speed = 1.0f;  // world units per second

    float DistanceTravelled() const { return distanceTravelled; }
    float GetDistanceOnPath() const { return distanceTravelled; }
    float RoadWidth() const;

    // Moves speed x multiplier x delta time along the track, kept on it; returns how far.
    float MoveOnPath(float speedMultiplier);
    // Stands at the track's start without changing the distance travelled.
    void SetInitialPosition();

    void PlayerEnteredSection(PathManager_PlayerEnteredSectionMsg& m);
    void PlayerFinishedEntering(PathManager_PlayerFinishedEnteringSectionMsg& m);
    void PlayerWillLeaveSection(PathManager_PlayerWillLeaveSectionMsg& m);
    void PlayerExitSection(PathManager_PlayerExitSectionMsg& m);

    void Start() override;

protected:
    virtual void OnStart() {}
    virtual void OnPlayerEnteredSection(PathSection*) {}
    virtual void OnPlayerFinishedEnteringSection(PathSection*) {}
    virtual void OnPlayerWillLeaveSection(PathSection*) {}
    virtual void OnPlayerExitSection(PathSection*) {}

    void PlaceAt(float distance);

private:
    float distanceTravelled = 0.0f;
};

}  // namespace heft
