#pragma once
// The player's side of cat riding: one ride per level. Mounting and dismounting each
// happen in the next pass of delayed calls; once a ride has started, every later
// activation only repeats its end.
#include "engine/core/Ref.h"
#include "game/setpieces/PlayerUtility.h"

namespace heft {

template <class T>
class TypeBuilder;
class PetRider;

struct Utility_Data_CatRiding : Utility_Data {
    static void Reflect(TypeBuilder<Utility_Data_CatRiding>& t);
    Ref<PetRider> petRider;
};

class PlayerUtility_CatRiding final : public PlayerUtility {
public:
    static void Reflect(TypeBuilder<PlayerUtility_CatRiding>& t);
    static constexpr const char* Key = "PlayerUtility_CatRiding";

    void OnActivate(Utility_Data& data) override;

    bool started() const { return started_; }
    bool done() const { return done_; }
    PetRider* petRider() const { return petRider_.Get(); }

private:
    void PlayerStart();
    void PlayerDone();

    Ref<PetRider> petRider_;
    bool started_ = false;
    bool done_ = false;
};

}  // namespace heft
