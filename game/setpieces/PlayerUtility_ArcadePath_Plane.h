#pragma once
// The player's side of the holder's route (the plane): seated in the holder, shifting
// sideways in the seat, until the route ends and the player runs on from where it is.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/setpieces/PlayerUtility.h"

namespace heft {

template <class T>
class TypeBuilder;
class ArcadePlayerHolder;

struct Utility_Data_ArcadePath : Utility_Data {
    static void Reflect(TypeBuilder<Utility_Data_ArcadePath>& t);
    Ref<ArcadePlayerHolder> holder;
};

class PlayerUtility_ArcadePath_Plane final : public PlayerUtility {
public:
    static void Reflect(TypeBuilder<PlayerUtility_ArcadePath_Plane>& t);
    static constexpr const char* Key = "PlayerUtility_ArcadePath_Plane";

    void OnActivate(Utility_Data& data) override;
    void OnPathDone();

    ArcadePlayerHolder* holder() const { return holder_.Get(); }

private:
    Ref<ArcadePlayerHolder> holder_;
    Quaternion rootRotation_;
};

}  // namespace heft
