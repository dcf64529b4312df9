#pragma once
// Flip-book: both Open and Close restart from frame 0; each frame stays frameRate
// seconds (a period). With Loop it never completes; without, it calls back one period
// after the last sprite appeared and keeps showing it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "game/ui/UIAnimation.h"

namespace heft {

class Image;
class Sprite;

class SpriteAnimationUIAnimation final : public UIAnimation {
public:
    static void Reflect(TypeBuilder<SpriteAnimationUIAnimation>& t);
    Ref<Image> TargetImage;
    std::vector<AssetRef<Sprite>> sprites;
    float frameRate = 0.1f;
    bool Loop = false;
    bool UnscaledTime = false;

    int currentFrame() const { return CurrentFrame_; }

    void OnOpen() override { Restart(); }
    void OnClose() override { Restart(); }
    void OnForceOpen() override {}
    void OnForceClose() override {}
    void Update() override;

private:
    void Restart();
    void Advance();
    int CurrentFrame_ = -1;
    bool activated_ = false;
    float timer_ = 0.0f;
};

}  // namespace heft
