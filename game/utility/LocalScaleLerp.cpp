#include "game/utility/LocalScaleLerp.h"

#include "engine/core/Transform.h"

namespace heft {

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
    activated = false;
    if (Loop) StartLerp();
}

void LocalScaleLerp::OnGoDownFinished() {
    activated = false;
    if (Loop) StartLerp();
}

void LocalScaleLerp::Update() {
    if (!activated) return;
    transform()->SetLocalScale(current().GetValue());
}

}  // namespace heft
