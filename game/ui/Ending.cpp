/*
 * A one-shot countdown: the end-of-run message arms it with a delay chosen by the outcome, and
 * Update runs it down and queues the restart request. Arming it again before it expires replaces
 * the remaining time.
 */
#include "game/ui/Ending.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"

namespace heft {

void Ending::Start() { Msg::AddListener<Game_GameEnded>(this, &Ending::OnGameEnded); }

void Ending::OnGameEnded(Game_GameEnded& message) { Activate(message.success ? kWinDelay : kLoseDelay); }

void Ending::Activate(float seconds) {
    activated_ = true;
    timer_ = seconds;
}

void Ending::Update() {
    if (!activated_) return;
    timer_ -= Time::unscaledDeltaTime();
    if (timer_ > 0.0f) return;
    // Disarmed as it fires, so one countdown queues one restart.
    activated_ = false;
    Debug::Log("RESTART GAME");
    Msg::Queue<Game_RestartGame>();
}

void Ending::Reflect(TypeBuilder<Ending>& t) {
    t.Base<Behaviour>().Field("Ground", &Ending::Ground).Method("Activate", &Ending::Activate);
}

}  // namespace heft
