#pragma once
// The player's side of the cannon: jump into the barrel along a curve, sit hidden in the
// seat while the cannon aims, fly with the seat when it fires, and run on from the
// landing spot.
#include "engine/core/Ref.h"
#include "game/setpieces/PlayerUtility.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class Canon;

struct UtilityData_Canon : Utility_Data {
    static void Reflect(TypeBuilder<UtilityData_Canon>& t);
    Ref<Canon> canon;
};

class PlayerUtility_Canon final : public PlayerUtility {
public:
    static void Reflect(TypeBuilder<PlayerUtility_Canon>& t);
    static constexpr const char* Key = "PlayerUtility_Canon";

    float enterAnimation = 0.9f;
    float enterAnimationDelay = 0.25f;
    ThreeVector3Lerp enterLerp;

    void OnActivate(Utility_Data& data) override;
    void Update() override;

    bool activated() const { return activated_; }
    // The landing: back on the ground at the cannon's end point, running.
    void OnArrival();

private:
    void EnterCanon();
    void EnterDone();

    Ref<Canon> canon_;
    bool activated_ = false;
};

}  // namespace heft
