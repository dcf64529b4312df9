#pragma once
// Members that switch at once and complete in the same call: a sprite, an active flag.
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "game/ui/UIAnimation.h"

namespace heft {

class GameObject;
class Image;
class Sprite;

class SetImageUIAnimation final : public UIAnimation {
public:
    static void Reflect(TypeBuilder<SetImageUIAnimation>& t);
    Ref<Image> targetImage;
    AssetRef<Sprite> OpenSprite;
    AssetRef<Sprite> CloseSprite;
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
};

class GameObjectStatusUIAnimation final : public UIAnimation {
public:
    static void Reflect(TypeBuilder<GameObjectStatusUIAnimation>& t);
    Ref<GameObject> ObjectToChange;
    bool OpenStatus = true;
    bool CloseStatus = false;
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
};

}  // namespace heft
