/*
 * Passes Active to the current slider, so the data decides whether this component shows or hides
 * it; Start does so only when DoOnStart is set.
 */
#include "game/player/Player_ShowSlider.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Player_ShowSlider::Reflect(TypeBuilder<Player_ShowSlider>& t) {
    t.Base<Behaviour>()
        .Field("Active", &Player_ShowSlider::Active)
        .Field("DoOnStart", &Player_ShowSlider::DoOnStart)
        .Method("OnShowAction", &Player_ShowSlider::OnShowAction);
}

void Player_ShowSlider::Start() {
    if (DoOnStart) OnShowAction();
}

void Player_ShowSlider::OnShowAction() {
    if (PlayerSlider* s = PlayerSlider::Current()) s->ShowSlider(Active);
}

}  // namespace heft
