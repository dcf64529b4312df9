/*
 * Runs the car along its route from a timer. StartDrive sets the lerp to sweep the clip's time,
 * and Update turns the lerp's value into a route sample and then moves the car by one glue step.
 */
#include "game/setpieces/TestCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

// The base is given as Behaviour, so the fields inherited from ArcadeCarDrive are listed here by
// hand beside the two of this class.
void TestCar::Reflect(TypeBuilder<TestCar>& t) {
    t.Base<Behaviour>()
        .Field("raycastOrigin", &TestCar::raycastOrigin)
        .Field("ghostRaycastOrigin", &TestCar::ghostRaycastOrigin)
        .Field("car", &TestCar::car)
        .Field("cube", &TestCar::cube)
        .Field("ghostCube", &TestCar::ghostCube)
        .Field("carForward", &TestCar::carForward)
        .Field("roadLayer", &TestCar::roadLayer)
        .Field("clip", &TestCar::clip)
        .Field("ghostClip", &TestCar::ghostClip)
        .Field("animatorObj", &TestCar::animatorObj)
        .Field("ghostAnimator", &TestCar::ghostAnimator)
        .Field("lerp", &TestCar::lerp)
        .Field("animtionTime", &TestCar::animtionTime)
        .Field("smoothTimeCar", &TestCar::smoothTimeCar)
        .Field("smoothTimeCarQ", &TestCar::smoothTimeCarQ)
        .Method("StartDrive", &TestCar::StartDrive);
}

// The lerp's values are clip time and its duration is animtionTime: a 30 s clip with animtionTime
// 10 is covered in 10 s.
void TestCar::StartDrive() {
    lerp.SetValues(0.0f, ClipLength());
    lerp.SetDuration(animtionTime);
    lerp.Start([this] { activated_ = false; });
    activated_ = true;
}

void TestCar::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) StartDrive();
    if (!activated_) return;
    // Completion clears activated_, but the frame that passed the check above still samples and
    // glues.
    const float at = lerp.GetValue();
    SampleRoute(at, ghostAnimator.Get());
    StepGlue(smoothTimeCar, Time::deltaTime());
}

}  // namespace heft
