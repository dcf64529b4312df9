/*
 * Turns a player's step onto the trigger into a guided size step: it finds the player's tutorial
 * utility, activates it with this platform's ftueType and passes its completion on to OnFinish.
 */
#include "game/ftue/PlatformFtue.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ftue/PlayerUtility_FtueControl.h"
#include "game/player/Player.h"

namespace heft {

void PlatformFtue::Reflect(TypeBuilder<PlatformFtue>& t) {
    t.Base<Behaviour>()
        .Field("ftueType", &PlatformFtue::ftueType)
        .Field("col", &PlatformFtue::col)
        .Field("OnActivated", &PlatformFtue::OnActivated)
        .Field("OnFinish", &PlatformFtue::OnFinish)
        .Method("OnFinishHandler", &PlatformFtue::OnFinishHandler);
}

void PlatformFtue::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // The player that owns the collider is preferred; the global instance is the fallback.
    Player* p = Player::Of(other.gameObject());
    if (!p) p = Player::instance.Get();
    PlayerUtility* u = p ? p->FindUtility(PlayerUtility_FtueControl::Key) : nullptr;
    // Returning here leaves the platform active, so a later step can try again.
    if (!u) {
        Debug::LogWarning("PlatformFtue on '" + gameObject()->name() + "': the player has no " +
                          PlayerUtility_FtueControl::Key);
        return;
    }
    UtilityData_FtueControl data;
    data.ftueType = ftueType;
    u->Activate(data, [self = Ref<PlatformFtue>(this)] {
        if (PlatformFtue* f = self.Get()) f->OnFinishHandler();
    });
    // Switched off before the event, so OnActivated listeners already find the platform gone.
    gameObject()->SetActive(false);
    OnActivated.Invoke();
}

void PlatformFtue::OnFinishHandler() { OnFinish.Invoke(); }

}  // namespace heft
