/*
 * Drives the object's scale from one of two lerps. StartLerp arms goUp, and the finish callbacks
 * either hand over to goDown, stop or begin again, while Update applies whichever lerp currentLerp
 * selects.
 */
#include "game/utility/LocalScaleLerp.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void LocalScaleLerp::Reflect(TypeBuilder<LocalScaleLerp>& t) {
    t.Base<Behaviour>()
        .Field("goUp", &LocalScaleLerp::goUp)
        .Field("goDown", &LocalScaleLerp::goDown)
        .Field("goDownWhenFinished", &LocalScaleLerp::goDownWhenFinished)
        .Field("PlayOnStart", &LocalScaleLerp::PlayOnStart)
        .Field("Loop", &LocalScaleLerp::Loop)
        .Method("StartLerp", &LocalScaleLerp::StartLerp);
}

void LocalScaleLerp::OnEnable() {
    if (PlayOnStart) StartLerp();
}

void LocalScaleLerp::StartLerp() {
    currentLerp = 0;
    goUp.Start([this] { OnGoUpFinished(); });
    activated = true;
}

void LocalScaleLerp::OnGoUpFinished() {
    if (goDownWhenFinished) {
        currentLerp = 1;
        goDown.Start([this] { OnGoDownFinished(); });
        return;
    }
    // Cleared before the loop test because StartLerp sets it again; the other order would stop a
    // looping pulse.
    activated = false;
    if (Loop) StartLerp();
}

void LocalScaleLerp::OnGoDownFinished() {
    activated = false;
    if (Loop) StartLerp();
}

void LocalScaleLerp::Update() {
    if (!activated) return;
    // A finish callback may change currentLerp, but the scale set here still comes from the lerp
    // chosen before the read.
    transform()->SetLocalScale(current().GetValue());
}

}  // namespace heft
