#pragma once
// Requests the guided size tutorial of the player (the utility
// "PlayerUtility_FtueControl"), one frame after start when RequestOnStart, or when a
// designer event calls OnRequestFTUE. OnDone runs when the tutorial hands back.
#include "engine/core/Behaviour.h"
#include "engine/data/Event.h"
#include "game/setpieces/FtueType.h"

namespace heft {

template <class T>
class TypeBuilder;

class Player_FtueReq final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_FtueReq>& t);

    static constexpr const char* UtilityName = "PlayerUtility_FtueControl";

    bool RequestOnStart = false;
    FtueType ftueType = FtueType::GoBig;
    Event<> OnDone;

    void Start() override;
    void OnRequestFTUE();

private:
    void RequestIfOnStart();
};

}  // namespace heft
