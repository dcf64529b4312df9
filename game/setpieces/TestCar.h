#pragma once
// Authoring tool: drives the car route without a player (space key, or StartDrive), over
// the route clip's full length, glued to the road like the arcade car.
#include "engine/core/Ref.h"
#include "game/setpieces/ArcadeCarDrive.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;

class TestCar final : public ArcadeCarDrive {
public:
    static void Reflect(TypeBuilder<TestCar>& t);

    Ref<GameObject> ghostAnimator;
    float smoothTimeCar = 0.05f;

    void StartDrive();
    bool activated() const { return activated_; }

    void Update() override;

private:
    bool activated_ = false;
};

}  // namespace heft
