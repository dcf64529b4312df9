#include "game/player/MovementFTUE.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void MovementFTUE::Reflect(TypeBuilder<MovementFTUE>& t) {
    t.Base<Behaviour>()
        .Field("objectToMove", &MovementFTUE::objectToMove)
        .Field("XSize", &MovementFTUE::XSize)
        .Field("YSize", &MovementFTUE::YSize)
        .Field("speed", &MovementFTUE::speed);
}

// Half the frequency sideways as forward: the hand draws a figure of eight.
Vector3 MovementFTUE::PositionAt(float t) const {
    return {XSize * std::sin(speed * t * 0.5f), YSize * std::sin(speed * t), 0.0f};
}

void MovementFTUE::Update() {
    if (Transform* hand = objectToMove.Get()) hand->SetLocalPosition(PositionAt(Time::time()));
}

}  // namespace heft
