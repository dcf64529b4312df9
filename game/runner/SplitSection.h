#pragma once
// A fork: two routes from one start point to one end point. The main spline holds route
// one at first; the choice triggers on the branches swap the route's inner points in
// the main spline, so everything measured after the fork moves with the choice. Each
// route gets a road of its own (the section itself is meant to be tagged NonRoad).
#include "engine/core/Ref.h"
#include "game/runner/PathSection.h"

namespace heft {

class SplitSection final : public PathSection {
public:
    static void Reflect(TypeBuilder<SplitSection>& t);

    static constexpr float kRouteTwoLift = 0.015f;  // metres route two's road lies above route one's

    Ref<BezierSpline> curveTwo;
    Ref<SplineCursor> cursorTwo;

    bool IsCurveOne() const { return isCurveOne; }
    void ChoiceOneTrigger(Collider& other);
    void ChoiceTwoTrigger(Collider& other);

protected:
    void OnIntialize() override;
    void OnPlayerEnter(Collider&) override {}
    void OnPlayerFinsihedEntering(Collider&) override {}
    void OnPlayerWillLeave(Collider&) override {}
    void OnPlayerLeft(Collider&) override {}

private:
    bool isCurveOne = true;
};

}  // namespace heft
