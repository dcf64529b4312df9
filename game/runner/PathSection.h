#pragma once
// A stretch of the runner track: a template with its own spline laid out from its local
// origin. The track manager places it after the previous section and copies its points
// into the main spline; the section then places its four triggers, spawns obstacles
// along its spline and reports the player's passage through the bus.
//
// Hooks (OnIntialize and the four player hooks) run on the main thread inside the
// trigger callbacks or Initialize; they may queue messages, create and destroy objects
// (destruction is deferred to the end of the frame) and edit the main spline.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/spline/BezierSpline.h"
#include "game/runner/Obstacle.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;
class SplineCursor;
class Transform;

enum class SectionTag { Road = 0, NonRoad = 1 };

// A stretch of the section's spline (ratios 0..1) that counts as curved.
struct CurveDistanceRatio {
    static void Reflect(TypeBuilder<CurveDistanceRatio>& t);
    float startDistanceRatio = 0.0f;
    float endDistanceRatio = 0.0f;
};

class PathSection : public Behaviour {
public:
    static void Reflect(TypeBuilder<PathSection>& t);

    Ref<BezierSpline> curve;  // also its distance queries (the spline answers them itself)
    Ref<SplineCursor> cursor;
    float spacing = 4.0f;
    std::vector<Ref<Obstacle>> obstaclesPrefabs;
    Ref<Transform> obstaclesParent;
    Ref<Transform> obstacleSpawnPosition;
    std::vector<CurveDistanceRatio> curvesDistanceRatios;
    Ref<Transform> enterTrigger, finshedEnteringTrigger, willLeaveTrigger, lefttrigger;
    SectionTag sectionTag = SectionTag::Road;

    bool IsLastSection() const { return isLastSection; }
    void SetIsLastSection(bool last) { isLastSection = last; }
    // The id of the main spline's copy of this section's first point (0 before joining).
    uint32_t StartBGPointOfSection() const { return startBGPointOfSection; }
    void SetStartBGPointOfSection(uint32_t pointId) { startBGPointOfSection = pointId; }
    const std::vector<Ref<Obstacle>>& SpawnedObstacles() const { return spawnedObstacles; }
    // The obstacle routine has placed everything it will.
    bool ObstaclesDone() const { return obstaclesDone; }

    Vector3 LastPointPositionWorld() const;
    Vector3 LastTangent() const;
    // The section spline's points; null without a spline.
    const std::vector<BezierPoint>* CurvePointIs() const;
    // Signed degrees about world up from the start tangent to the end tangent; positive
    // turns right (x right, z forward).
    float SectionAngle() const;

    void Initialize();
    // Ratio 0..1 of the section-spline point nearest to a position; moves `cursor` there.
    float GetDistanceRatio(Vector3 position);
    Coroutine SpawnObstacles();
    // Appends, in list order, the templates fit for stretches of kind `tag` (or for both).
    static void AddToList(std::vector<Obstacle*>& spawnableObstacles, const std::vector<Ref<Obstacle>>& obstacles,
                          ObstacleTags tag);

    // Called by the trigger objects for whatever enters them; only the player counts, once.
    void PlayerEntered(Collider& other);
    void PlayerFinsihedEntering(Collider& other);
    void PlayerWillLeave(Collider& other);
    void PlayerLeft(Collider& other);

protected:
    virtual void OnIntialize() = 0;
    virtual void OnPlayerEnter(Collider& other) = 0;
    virtual void OnPlayerFinsihedEntering(Collider& other) = 0;
    virtual void OnPlayerWillLeave(Collider& other) = 0;
    virtual void OnPlayerLeft(Collider& other) = 0;

    static bool IsPlayer(const Collider& other);

private:
    std::vector<Ref<Obstacle>> spawnedObstacles;
    bool isLastSection = false;
    uint32_t startBGPointOfSection = 0;
    bool playerEnterTriggered = false;
    bool playerFinsihedEnteringTriggered = false;
    bool playerwillLeaveTriggered = false;
    bool playerLeftTriggered = false;
    bool obstaclesDone = false;
};

}  // namespace heft
