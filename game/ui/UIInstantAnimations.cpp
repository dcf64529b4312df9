/*
 * Switches an image's sprite or an object's active flag with no time passing. The animated hooks
 * reuse the forced ones and then call Finished, so Open and Close run their callback before they
 * return, while ForceOpen and ForceClose run none.
 */
#include "game/ui/UIInstantAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace heft {

void SetImageUIAnimation::Reflect(TypeBuilder<SetImageUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("targetImage", &SetImageUIAnimation::targetImage)
        .Field("OpenSprite", &SetImageUIAnimation::OpenSprite)
        .Field("CloseSprite", &SetImageUIAnimation::CloseSprite);
}
void SetImageUIAnimation::OnOpen() {
    OnForceOpen();
    // Comes after the switch, so the callback already sees the new sprite.
    Finished();
}
void SetImageUIAnimation::OnClose() {
    OnForceClose();
    Finished();
}
void SetImageUIAnimation::OnForceOpen() {
    // Without a target nothing is switched, but OnOpen still reports completion, so a caller
    // waiting for the callback is not held up.
    if (Image* i = targetImage.Get()) i->SetSprite(OpenSprite.Get());
}
void SetImageUIAnimation::OnForceClose() {
    if (Image* i = targetImage.Get()) i->SetSprite(CloseSprite.Get());
}

void GameObjectStatusUIAnimation::Reflect(TypeBuilder<GameObjectStatusUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("ObjectToChange", &GameObjectStatusUIAnimation::ObjectToChange)
        .Field("OpenStatus", &GameObjectStatusUIAnimation::OpenStatus)
        .Field("CloseStatus", &GameObjectStatusUIAnimation::CloseStatus);
}
void GameObjectStatusUIAnimation::OnOpen() {
    OnForceOpen();
    Finished();
}
void GameObjectStatusUIAnimation::OnClose() {
    OnForceClose();
    Finished();
}
void GameObjectStatusUIAnimation::OnForceOpen() {
    // The flag is configurable: with OpenStatus false and CloseStatus true, opening hides the
    // object and closing shows it.
    if (GameObject* go = ObjectToChange.Get()) go->SetActive(OpenStatus);
}
void GameObjectStatusUIAnimation::OnForceClose() {
    if (GameObject* go = ObjectToChange.Get()) go->SetActive(CloseStatus);
}

}  // namespace heft
