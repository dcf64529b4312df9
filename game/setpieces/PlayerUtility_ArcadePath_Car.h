#pragma once
// The player's side of the arcade car: jump in along a curve, steer the seat sideways
// while the car drives, jump out at the route's end, and finish the level half a second
// after landing.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/setpieces/PlayerUtility.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class CarArcade;

struct Utility_Data_CarArcade : Utility_Data {
    static void Reflect(TypeBuilder<Utility_Data_CarArcade>& t);
    Ref<CarArcade> carArcade;
};

class PlayerUtility_ArcadePath_Car final : public PlayerUtility {
public:
    static void Reflect(TypeBuilder<PlayerUtility_ArcadePath_Car>& t);
    static constexpr const char* Key = "PlayerUtility_ArcadePath_Car";
    static constexpr float FinishDelay = 0.5f;  // seconds from landing to the finish line

    ThreeVector3Lerp lerpPosition;
    float enterDelay = 0.2f;
    float enterLength = 0.8f;
    float exitDelay = 0.2f;
    float exitLength = 0.9f;

    void OnActivate(Utility_Data& data) override;
    void Update() override;

    void OnPathDone();
    bool lerpActivated() const { return lerpActivated_; }
    CarArcade* carArcade() const { return carArcade_.Get(); }

private:
    void MovePlayerToCar();
    void EnteringDone();
    void MovePlayerFromCar();
    void ExitingDone();
    void EndLevel();

    Ref<CarArcade> carArcade_;
    bool lerpActivated_ = false;
    Quaternion rootRotation_;
};

}  // namespace heft
