#include "game/player/MovementFTUE.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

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
    Transform* hand = objectToMove.Get();
    if (!hand) return;
    const Vector3 p = PositionAt(Time::time());
    // UI layout places a rectangle from its anchored position every frame.
    if (auto* rect = dynamic_cast<RectTransform*>(hand)) rect->SetAnchoredPosition({p.x, p.y});
    else hand->SetLocalPosition(p);
}

}  // namespace heft
