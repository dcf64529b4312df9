/*
 * Turns a trigger touch by a collider tagged "Player" into a watch on the player's size slider.
 * Each reported value is stored, printed and compared with TargetScale; a match ends the watch and
 * opens the wall. scaleActive gates both ends: ActivateScale does nothing while it is set, and
 * OnSliderChanged does nothing while it is clear.
 */
#include "game/obstacles/Scale_Door.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/obstacles/Wall.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Scale_Door::Reflect(TypeBuilder<Scale_Door>& t) {
    t.Base<Behaviour>()
        .Field("wall", &Scale_Door::wall)
        .Field("TargetScale", &Scale_Door::TargetScale)
        .Field("TargetScaleText", &Scale_Door::TargetScaleText)
        .Field("CurrentScaleText", &Scale_Door::CurrentScaleText)
        .Method("ActivateScale", &Scale_Door::ActivateScale);
}

void Scale_Door::FormatPercent(float value, char (&out)[32]) {
    std::snprintf(out, sizeof out, "%.7g", static_cast<double>(value * 100.0f));
}

void Scale_Door::Start() {
    if (Text* t = TargetScaleText.Get()) {
        char buf[32];
        FormatPercent(TargetScale, buf);
        t->SetText(buf);
    }
}

void Scale_Door::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) ActivateScale();
}

void Scale_Door::ActivateScale() {
    if (scaleActive) return;
    PlayerSlider* slider = ObstaclePlayer::SliderOf(ObstaclePlayer::Current());
    if (!slider) {
        Debug::LogError(Str("Scale_Door '", gameObject()->name(), "': no player slider in the scene"));
        return;
    }
    // Must be set before the direct call below, which would otherwise return at once.
    scaleActive = true;
    slider->OnSliderChanged.Add(this, &Scale_Door::OnSliderChanged);
    // Lets a player who already has the right size open the door without moving the slider.
    OnSliderChanged(slider->CurrentValue);
}

void Scale_Door::OnSliderChanged(float value) {
    if (!scaleActive) return;
    CurrentScale = value;
    if (Text* t = CurrentScaleText.Get()) {
        char buf[32];
        FormatPercent(value, buf);
        t->SetText(buf);
    }
    // With a target of 1.0, a value of 1.005 matches and 1.02 does not.
    if (std::fabs(CurrentScale - TargetScale) < 0.01f) {
        scaleActive = false;
        if (Wall* w = wall.Get()) w->Open(ObstaclePlayer::Current());
        else Debug::LogError(Str("Scale_Door '", gameObject()->name(), "': no wall to open"));
    }
}

}  // namespace heft
