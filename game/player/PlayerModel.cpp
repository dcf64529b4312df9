/*
 * Drives one blend shape weight from the body size: Start subscribes OnSliderChange, which blends
 * the three values and writes the result to the mesh.
 */
#include "game/player/PlayerModel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PlayerModel::Reflect(TypeBuilder<PlayerModel>& t) {
    t.Base<Behaviour>()
        .Field("mesh", &PlayerModel::mesh)
        .Field("rig", &PlayerModel::rig)
        .Field("shapeKeyIndex", &PlayerModel::shapeKeyIndex)
        .Field("useKey", &PlayerModel::useKey)
        .Field("MinValue", &PlayerModel::MinValue)
        .Field("MidValue", &PlayerModel::MidValue)
        .Field("MaxValue", &PlayerModel::MaxValue);
}

void PlayerModel::Start() {
    // useKey is read only here, so changing it after Start neither adds nor removes the
    // subscription.
    if (!useKey) return;
    if (PlayerSlider* slider = PlayerSlider::For(this)) slider->OnSliderChanged.Add(this, &PlayerModel::OnSliderChange);
}

void PlayerModel::OnSliderChange(float t) {
    if (SkinnedMeshRenderer* m = mesh.Get()) m->SetBlendShapeWeight(shapeKeyIndex, SizeBlend(MinValue, MidValue, MaxValue, t));
}

}  // namespace heft
