/*
 * Turns the player's finish and death messages into one queued Game_EndGame. The first report sets
 * reported_ and starts a delayed call; later reports are dropped until Game_GameStarted clears the
 * flag.
 */
#include "game/core/RunEndRelay.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/PlayerMessages.h"

namespace heft {

void RunEndRelay::Reflect(TypeBuilder<RunEndRelay>& t) {
    t.Base<Behaviour>().Field("finishDelay", &RunEndRelay::finishDelay).Field("deathDelay", &RunEndRelay::deathDelay);
}

void RunEndRelay::Start() {
    Msg::AddListener<Player_Msg_FinishLine>(this, &RunEndRelay::OnFinish);
    Msg::AddListener<Player_Msg_Death>(this, &RunEndRelay::OnDeath);
    Msg::AddListener<Game_GameStarted>(this, &RunEndRelay::OnGameStarted);
}

void RunEndRelay::OnGameStarted(Game_GameStarted&) {
    reported_ = false;
}

void RunEndRelay::OnFinish(Player_Msg_FinishLine&) {
    if (reported_) return;
    // Set before the delay, not after it, so a death during finishDelay cannot add a loss to the
    // win.
    reported_ = true;
    Invoke(&RunEndRelay::EndAsWin, finishDelay);
}

void RunEndRelay::OnDeath(Player_Msg_Death& m) {
    if (reported_) return;
    reported_ = true;
    // Copied because EndAsLoss runs after deathDelay, when the message may be gone.
    reason_ = m.deathReason;
    Invoke(&RunEndRelay::EndAsLoss, deathDelay);
}

void RunEndRelay::EndAsWin() {
    Msg::Queue<Game_EndGame>(true, std::string());
}

void RunEndRelay::EndAsLoss() {
    Msg::Queue<Game_EndGame>(false, reason_);
}

}  // namespace heft
