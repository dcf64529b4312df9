/*
 * Waits for the run to start, then resolves the two ends of the measurement and queues one message
 * for each. If either end is missing it logs a warning and queues neither.
 */
#include "game/ui/LevelProgressSender.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/ui/ProgressMessages.h"

namespace heft {

void LevelProgressSender::Reflect(TypeBuilder<LevelProgressSender>& t) {
    t.Base<Behaviour>()
        .Field("trackingTransform", &LevelProgressSender::trackingTransform)
        .Field("endTransform", &LevelProgressSender::endTransform);
}

void LevelProgressSender::Start() {
    Msg::AddListener<Game_GameStarted>(this, &LevelProgressSender::OnGameStarted);
}

void LevelProgressSender::OnGameStarted(Game_GameStarted&) {
    Transform* tracked = trackingTransform.Get();
    // Looked up when the run starts, not in Start, so the player tracked is the one current at
    // that moment.
    if (!tracked) {
        if (Player* p = Player::instance.Get()) tracked = p->transform();
    }
    if (!tracked || !endTransform.Get()) {
        Debug::LogWarning(Str(gameObject()->name(), ": LevelProgressSender has no ",
                              tracked ? "endTransform" : "player to track", "; the progress bar stays empty"));
        return;
    }
    // Both ends are known to exist here, so this sender does not announce one without the other.
    Msg::Queue<Progress_TrackingTransformMsg>(tracked);
    Msg::Queue<Progress_EndTransformMsg>(endTransform.Get());
}

}  // namespace heft
