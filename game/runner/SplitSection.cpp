/*
 * Builds a road for both routes of a fork and switches the main path between them when the player
 * touches a choice trigger. The flag isCurveOne records which route the main path holds, so
 * touching the trigger of the current route changes nothing.
 */
#include "game/runner/SplitSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/spline/SplineCursor.h"
#include "game/runner/CreatePathFromSpline.h"
#include "game/runner/PathManager.h"

namespace heft {

void SplitSection::Reflect(TypeBuilder<SplitSection>& t) {
    t.Base<PathSection>()
        .Field("curveTwo", &SplitSection::curveTwo)
        .Field("cursorTwo", &SplitSection::cursorTwo);
}

void SplitSection::OnIntialize() {
    CreatePathFromSpline* roads = CreatePathFromSpline::instance.Get();
    if (!roads) return;
    if (BezierSpline* one = curve.Get()) roads->CreatePath(*one);
    if (BezierSpline* two = curveTwo.Get()) {
        // The routes share their first and last metres; coincident tops would flicker there.
        if (GameObject* road = roads->CreatePath(*two)) road->transform()->SetPosition({0, kRouteTwoLift, 0});
    }
}

void SplitSection::ChoiceTwoTrigger(Collider& other) {
    if (!isCurveOne || !IsPlayer(other)) return;
    PathManager* m = PathManager::instance.Get();
    const BezierSpline* one = curve.Get();
    const BezierSpline* two = curveTwo.Get();
    if (!m || !one || !two) return;
    // The index comes from route one, the route being replaced, not from the incoming route two.
    m->SwitchPath(*two, StartBGPointOfSection(), one->pointCount() - 1);
    // The flag flips only after the switch, so a touch that returned early for a missing manager
    // or curve can be tried again.
    isCurveOne = false;
}

void SplitSection::ChoiceOneTrigger(Collider& other) {
    if (isCurveOne || !IsPlayer(other)) return;
    PathManager* m = PathManager::instance.Get();
    const BezierSpline* one = curve.Get();
    const BezierSpline* two = curveTwo.Get();
    if (!m || !one || !two) return;
    m->SwitchPath(*one, StartBGPointOfSection(), two->pointCount() - 1);
    isCurveOne = true;
}

}  // namespace heft
