/*
 * Forces the current slider to a designer-set size shortly after start: Start only schedules
 * Apply, which does the work.
 */
#include "game/player/Player_StartSize.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Player_StartSize::Reflect(TypeBuilder<Player_StartSize>& t) {
    t.Base<Behaviour>().Field("size", &Player_StartSize::size);
}

// The wait is the length of the current frame, about 0.017 s at 60 frames per second.
void Player_StartSize::Start() { Invoke(&Player_StartSize::Apply, Time::deltaTime()); }

void Player_StartSize::Apply() {
    if (PlayerSlider* s = PlayerSlider::Current()) s->ForceSlider(size);
}

}  // namespace heft
