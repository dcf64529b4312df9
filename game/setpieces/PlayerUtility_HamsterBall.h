#pragma once
// The player's side of the hamster ball: one ride per level. The first activation climbs
// into the ball and the next one climbs out, each in the next pass of delayed calls (never
// inside the trigger call that asked for it). Once a ride has started, every later
// activation, from any ball, only repeats the end of that ride.
#include "engine/core/Ref.h"
#include "game/setpieces/PlayerUtility.h"

namespace heft {

template <class T>
class TypeBuilder;
class HamsterBall;

struct Utility_Data_HamsterBall : Utility_Data {
    static void Reflect(TypeBuilder<Utility_Data_HamsterBall>& t);
    Ref<HamsterBall> hamsterBall;
};

class PlayerUtility_HamsterBall final : public PlayerUtility {
public:
    static void Reflect(TypeBuilder<PlayerUtility_HamsterBall>& t);
    static constexpr const char* Key = "PlayerUtility_HamsterBall";

    void OnActivate(Utility_Data& data) override;
    void OnDestroy() override;

    bool started() const { return started_; }
    bool done() const { return done_; }
    HamsterBall* hamsterBall() const { return hamsterBall_.Get(); }

private:
    void PlayerStart();
    void PlayerDone();

    Ref<HamsterBall> hamsterBall_;
    bool started_ = false;
    bool done_ = false;
    bool subscribed_ = false;
};

}  // namespace heft
