/*
 * Finds a utility by name on the current player, activates it with the chosen tutorial type and
 * raises OnDone when it calls back. Start and outside callers both end up in OnRequestFTUE. If the
 * player or the utility is missing, a warning is logged and OnDone does not run.
 */
#include "game/player/Player_FtueReq.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Player_FtueReq::Reflect(TypeBuilder<Player_FtueReq>& t) {
    t.Base<Behaviour>()
        .Field("RequestOnStart", &Player_FtueReq::RequestOnStart)
        .Field("ftueType", &Player_FtueReq::ftueType)
        .Field("OnDone", &Player_FtueReq::OnDone)
        .Method("OnRequestFTUE", &Player_FtueReq::OnRequestFTUE);
}

// One frame later, so the player's utilities have registered themselves.
void Player_FtueReq::Start() { Invoke(&Player_FtueReq::RequestIfOnStart, Time::deltaTime()); }

void Player_FtueReq::RequestIfOnStart() {
    // The flag is read after the delay, so a change made between Start and this call still counts.
    if (RequestOnStart) OnRequestFTUE();
}

void Player_FtueReq::OnRequestFTUE() {
    Player* p = Player::instance.Get();
    if (!p) {
        Debug::LogWarning("Player_FtueReq on '" + gameObject()->name() + "': no player");
        return;
    }
    const Ref<PlayerUtility>* found = p->Utilities.Find(std::string(UtilityName));
    // Either the name is not listed or its reference is empty; both end in the warning below.
    PlayerUtility* utility = found ? found->Get() : nullptr;
    if (!utility) {
        Debug::LogWarning(std::string("Player_FtueReq on '") + gameObject()->name() + "': the player has no " +
                          UtilityName);
        return;
    }
    UtilityData_FtueControl data;
    data.ftueType = ftueType;
    // The callback may come after this component is gone, so it tests a Ref before raising OnDone.
    utility->Activate(data, [self = Ref<Player_FtueReq>(this)] {
        if (Player_FtueReq* r = self.Get()) r->OnDone.Invoke();
    });
}

}  // namespace heft
