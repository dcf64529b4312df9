#pragma once
// Ends the run from what the player reports, in the level scene: reaching the finish is a
// win after `finishDelay`, a death (a fall into the bounds or a hit) a loss after
// `deathDelay`. It holds the place of the finish's coin-multiplier offer and the revive
// offer, which end the run the same way once they exist. Only the first report of a run
// counts: a player that keeps falling through bounds triggers does not end it twice.
#include <string>

#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;
struct Player_Msg_Death;
struct Player_Msg_FinishLine;
struct Game_GameStarted;

class RunEndRelay final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RunEndRelay>& t);

    float finishDelay = 0.8f;
    float deathDelay = 1.0f;

    bool reported() const { return reported_; }

    void Start() override;

private:
    void OnFinish(Player_Msg_FinishLine& m);
    void OnDeath(Player_Msg_Death& m);
    void OnGameStarted(Game_GameStarted& m);
    void EndAsWin();
    void EndAsLoss();

    bool reported_ = false;
    std::string reason_;
};

}  // namespace heft
