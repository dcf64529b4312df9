/*
 * Switches a collider between trigger and solid as the size changes. The slider found in Start is
 * remembered, so OnDestroy unsubscribes from that same one even if the current player has changed.
 */
#include "game/player/Player_LimitedArea.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Player_LimitedArea::Reflect(TypeBuilder<Player_LimitedArea>& t) {
    t.Base<Behaviour>().Field("myCollider", &Player_LimitedArea::myCollider).Field("MaxSlider", &Player_LimitedArea::MaxSlider);
}

void Player_LimitedArea::Start() {
    listened_ = PlayerSlider::Current();
    if (PlayerSlider* s = listened_.Get()) s->OnSliderChanged.Add(this, &Player_LimitedArea::OnSliderChange);
}

void Player_LimitedArea::OnDestroy() {
    if (PlayerSlider* s = listened_.Get()) s->OnSliderChanged.Remove(this, &Player_LimitedArea::OnSliderChange);
}

void Player_LimitedArea::OnSliderChange(float t) {
    // With MaxSlider at 0.5, a size of exactly 0.5 lets the player pass and 0.6 blocks.
    if (Collider* c = myCollider.Get()) c->SetIsTrigger(t <= MaxSlider);
}

}  // namespace heft
