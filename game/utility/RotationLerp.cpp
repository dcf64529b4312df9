/*
 * Plays one or two timed rotations and writes the blended value to the transform on each update
 * while active. Activation starts the first lerp; its completion callback either starts the return
 * lerp or ends the run. The index kept in currentLerp tells Update which of the two to read.
 */
#include "game/utility/RotationLerp.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void RotationLerp::Reflect(TypeBuilder<RotationLerp>& t) {
    t.Base<Behaviour>()
        .Field("localRotation", &RotationLerp::localRotation)
        .Field("startLerp", &RotationLerp::startLerp)
        .Field("returnLerp", &RotationLerp::returnLerp)
        .Field("Return", &RotationLerp::Return)
        .Method("Activate", static_cast<void (RotationLerp::*)()>(&RotationLerp::Activate));
}

void RotationLerp::Activate() {
    if (activated) return;
    currentLerp = 0;
    startLerp.Start([this] { OnStartFinished(); });
    activated = true;
}

void RotationLerp::Activate(Action onFinishedCallback, Action onFinishedStartingLerpCallback) {
    if (onFinishedCallback) onFinished.push_back(std::move(onFinishedCallback));
    if (onFinishedStartingLerpCallback) onFinishedStartingLerp.push_back(std::move(onFinishedStartingLerpCallback));
    Activate();
}

void RotationLerp::RunAll(std::vector<Action>& list) {
    // A callback may add to the list; walk a snapshot of its length.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // Run from a copy, because a callback that adds to the list can make it reallocate and
        // destroy the stored function while it is still executing.
        Action a = list[i];
        a();
    }
}

void RotationLerp::OnStartFinished() {
    RunAll(onFinishedStartingLerp);
    if (Return) {
        currentLerp = 1;
        returnLerp.Start([this] { OnReturnFinished(); });
        return;
    }
    activated = false;
    RunAll(onFinished);
}

void RotationLerp::OnReturnFinished() {
    // Cleared before the callbacks run, so that one of them can activate this object again instead
    // of being ignored.
    activated = false;
    RunAll(onFinished);
}

void RotationLerp::Update() {
    if (!activated) return;
    Quaternion q = current().GetValue();
    if (localRotation) transform()->SetLocalRotation(q);
    else transform()->SetRotation(q);
}

}  // namespace heft
