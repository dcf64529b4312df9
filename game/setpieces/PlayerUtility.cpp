/*
 * Registers a player-side utility in its player's Utilities and keeps the callback that hands
 * control back. Start finds the owner and stores the component under its runtime class name. A set
 * piece can then call Activate, which leads into the subclass's OnActivate, and the subclass calls
 * Done when its ride ends.
 */
#include "game/setpieces/PlayerUtility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Utility_Data::Reflect(TypeBuilder<Utility_Data>& t) { (void)t; }

void PlayerUtility::Reflect(TypeBuilder<PlayerUtility>& t) { t.Base<Behaviour>().Field("player", &PlayerUtility::player); }

std::string PlayerUtility::UtilityName() const {
    int status = 0;
    const std::type_info& info = typeid(*this);
    // __cxa_demangle returns a malloc'd buffer, hence std::free. As an example,
    // heft::PlayerUtility_Canon is cut to PlayerUtility_Canon below; a failed demangle leaves the
    // raw type name.
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : info.name();
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void PlayerUtility::Start() {
    if (!player) player = Ref<Player>(gameObject()->GetComponentInParent<Player>());
    Player* p = player.Get();
    if (!p) {
        Debug::LogError(UtilityName() + " on '" + gameObject()->name() + "': no player; set pieces cannot find it");
        return;
    }
    const std::string key = UtilityName();
    // An entry whose component is gone, or that is already this one, is overwritten; only a live
    // rival keeps the slot.
    if (const Ref<PlayerUtility>* existing = p->Utilities.Find(key); existing && existing->Get() && existing->Get() != this) {
        Debug::LogError("Player '" + p->gameObject()->name() + "' has a second " + key + "; the first one stays in use");
        return;
    }
    p->Utilities.Set(key, Ref<PlayerUtility>(this));
}

void PlayerUtility::Activate(Utility_Data& data, Action onDone) {
    onDone_ = std::move(onDone);
    OnActivate(data);
}

void PlayerUtility::Done() {
    if (onDone_) onDone_();
}

}  // namespace heft
