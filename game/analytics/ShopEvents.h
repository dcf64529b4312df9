#pragma once
// Shop items offered, given and refused, as design events: "Shop:Displayed:", "Shop:Rewarded:"
// or "Shop:Declined:", then the place of the offer (its from-text) and the item's asset name.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
struct Reward_Shop_Displayed;
struct Reward_Shop_Rewarded;
struct Reward_Shop_Declined;

class ShopEvents final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopEvents>& t);
    static SessionStatic<bool> isInitialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnDisplayed(Reward_Shop_Displayed& m);
    void OnRewarded(Reward_Shop_Rewarded& m);
    void OnDeclined(Reward_Shop_Declined& m);
};

}  // namespace heft
