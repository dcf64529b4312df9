/*
 * Switches an object's physics layer as the player's size changes. Start subscribes to the current
 * player's slider, and each change it reports picks one of two designer-set layers.
 */
#include "game/obstacles/ObstacleChangeLayerOnSizeLimit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void ObstacleChangeLayerOnSizeLimit::Reflect(TypeBuilder<ObstacleChangeLayerOnSizeLimit>& t) {
    t.Base<Behaviour>()
        .Field("Limit", &ObstacleChangeLayerOnSizeLimit::Limit)
        .Field("belowLimitLayer", &ObstacleChangeLayerOnSizeLimit::belowLimitLayer)
        .Field("aboveLimitLayer", &ObstacleChangeLayerOnSizeLimit::aboveLimitLayer);
}

// Only subscribes and applies no layer itself. The current player must already have its slider
// when this runs, because the lookup is not repeated.
void ObstacleChangeLayerOnSizeLimit::Start() {
    PlayerSlider* slider = ObstaclePlayer::SliderOf(ObstaclePlayer::Current());
    if (!slider) {
        Debug::LogError(Str("ObstacleChangeLayerOnSizeLimit on '", gameObject()->name(),
                            "': no player slider in the scene; the layer stays"));
        return;
    }
    slider->OnSliderChanged.Add(this, &ObstacleChangeLayerOnSizeLimit::OnSliderChanged);
}

void ObstacleChangeLayerOnSizeLimit::OnSliderChanged(float value) {
    // A value equal to the limit counts as below it.
    int layer = value <= Limit ? belowLimitLayer : aboveLimitLayer;
    // Layer numbers come from level data, so they are checked before use; a value of 32 is logged
    // and the object keeps its present layer.
    if (layer < 0 || layer > 31) {
        Debug::LogError(Str("ObstacleChangeLayerOnSizeLimit on '", gameObject()->name(), "': layer ", layer,
                            " is not a physics layer (0-31)"));
        return;
    }
    gameObject()->SetLayer(layer);
}

}  // namespace heft
