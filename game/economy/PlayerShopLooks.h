#pragma once
// Dresses the player in the equipped shop items (lent ones included): the skin's colours
// (and accessory) on the character, the trail's colour on the player's trail, and the
// animation items' states for the character's animator. Applied once the catalogue has
// loaded, and again whenever another item is equipped or the shop closes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
struct Shop_NewItemEquipped;
struct Shop_CloseShopMsg;

class PlayerShopLooks final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerShopLooks>& t);

    Ref<GameObject> Model;  // the character the skin recolours
    Ref<GameObject> Trail;  // the trail object the trail item recolours

    // The asset names of the items applied last, for checks.
    const std::string& appliedSkin() const { return skin_; }
    const std::string& appliedTrail() const { return trail_; }

    void Apply();

    void Start() override;
    void Update() override;
    void OnEquipped(Shop_NewItemEquipped& m);
    void OnClose(Shop_CloseShopMsg& m);

private:
    bool applied_ = false;
    std::string skin_, trail_;
    Ref<GameObject> accessory_;
};

}  // namespace heft
