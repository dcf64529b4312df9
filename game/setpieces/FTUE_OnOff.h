#pragma once
// The blinking tap hint (the hamster wheel shows it while it wants taps): one per scene,
// reached through the static instance. While on, it swaps its image and its two tap marks
// every SkipFrames + 1 frames.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetRef.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class Image;
class Sprite;

class FTUE_OnOff final : public Behaviour {
public:
    static void Reflect(TypeBuilder<FTUE_OnOff>& t);

    static SessionStatic<Ref<FTUE_OnOff>> instance;

    Ref<GameObject> FTUEObject;
    Ref<Image> image;
    AssetRef<Sprite> OnSprite;
    AssetRef<Sprite> OffSprite;
    Ref<GameObject> Tap;
    Ref<GameObject> Tap2;
    int SkipFrames = 10;

    // On the scene's hint, when there is one.
    static void TurnOn();
    static void TurnOff();
    void TurnFTUE(bool state);
    void SwitchImage();

    bool active() const { return active_; }
    bool onImage() const { return onImage_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int currentFrames_ = 0;
    bool active_ = false;
    bool onImage_ = false;
};

}  // namespace heft
