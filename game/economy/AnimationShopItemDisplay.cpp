/*
 * Previews a shop item as a character playing one animator state. OnDisplayItem has PreviewObjects
 * place the character and then starts the state on its Animator; CleanUp hands the params back to
 * PreviewObjects to clear.
 */
#include "game/economy/AnimationShopItemDisplay.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/PreviewObjects.h"

namespace heft {

void AnimationShopItemDisplay::Reflect(TypeBuilder<AnimationShopItemDisplay>& t) {
    t.Base<ShopItemDisplay>()
        .Field("Character", &AnimationShopItemDisplay::Character)
        .Field("State", &AnimationShopItemDisplay::State);
}

void AnimationShopItemDisplay::OnDisplayItem(ShopItem*, ShopCameraDisplayParam& params) {
    GameObject* character = PreviewObjects::Place(Character.Get(), params);
    // An empty State still leaves the character standing in the preview, with no state started and
    // no warning.
    if (!character || State.empty()) return;
    if (Animator* animator = character->GetComponentInChildren<Animator>(true)) animator->Play(State);
    else Debug::LogWarning("AnimationShopItemDisplay '" + name() + "': the character has no Animator");
}

void AnimationShopItemDisplay::CleanUp(ShopItem*, ShopCameraDisplayParam& params) { PreviewObjects::Clear(params); }

}  // namespace heft
