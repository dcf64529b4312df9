#pragma once
// The player's side of the hamster wheel: jump in along a curve, run the wheel by tapping
// (each tap raises the target speed by 0.3, up to 0.6; it decays by 1 per second), charge
// it while the smoothed speed stays at 0.1 or more (2 s of running fill it), then jump out
// to the wheel's exit and run on. Speed and charge are not reset between activations: a
// level holds one wheel.
#include "engine/core/Ref.h"
#include "game/setpieces/PlayerUtility.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class HamsterWheel;

struct Utility_HamsterWheel_Data : Utility_Data {
    static void Reflect(TypeBuilder<Utility_HamsterWheel_Data>& t);
    Ref<HamsterWheel> hamsterWheel;
};

class PlayerUtility_HamsterWheel final : public PlayerUtility {
public:
    static void Reflect(TypeBuilder<PlayerUtility_HamsterWheel>& t);
    static constexpr const char* Key = "PlayerUtility_HamsterWheel";

    static constexpr float TapBoost = 0.3f;
    static constexpr float MaxTargetSpeed = 0.6f;
    static constexpr float ChargeSpeed = 0.1f;   // smoothed speed that charges
    static constexpr float ChargeRate = 0.5f;    // per second
    static constexpr float SpeedSmoothing = 0.1f;

    float enterAnimationDelay = 0.2f;
    float enterAnimationTime = 0.8f;
    float exitAnimationDelay = 0.3f;
    float exitAnimationTime = 0.9f;
    ThreeVector3Lerp lerp;
    float wheelSpeed = 720.0f;

    void OnActivate(Utility_Data& data) override;
    void Update() override;

    float targetSpeed() const { return targetSpeed_; }
    float currentSpeed() const { return currentSpeed_; }
    float charge() const { return filler_; }
    bool activated() const { return activated_; }
    bool isSpinning() const { return isSpinning_; }

private:
    void MovePlayerToWheel();
    void EnteringDone();
    void Spinning(float dt);
    void DoneSpinning();
    void MovePlayerOutOfWheel();
    void ExitDone();
    void PlaceOnCurve();

    float targetSpeed_ = 0.0f;
    float currentSpeed_ = 0.0f;
    float v_ = 0.0f;
    float filler_ = 0.0f;
    bool activated_ = false;
    bool isSpinning_ = false;
    Ref<HamsterWheel> hamsterWheel_;
};

}  // namespace heft
