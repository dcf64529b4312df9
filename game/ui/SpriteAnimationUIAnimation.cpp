/*
 * Steps through a list of sprites on a timer. Restart shows the first sprite at once; after that
 * Update calls Advance whenever a period has passed, until the run ends.
 */
#include "game/ui/SpriteAnimationUIAnimation.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace heft {

void SpriteAnimationUIAnimation::Reflect(TypeBuilder<SpriteAnimationUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("TargetImage", &SpriteAnimationUIAnimation::TargetImage)
        .Field("sprites", &SpriteAnimationUIAnimation::sprites)
        .Field("frameRate", &SpriteAnimationUIAnimation::frameRate)
        .Field("Loop", &SpriteAnimationUIAnimation::Loop)
        .Field("UnscaledTime", &SpriteAnimationUIAnimation::UnscaledTime);
}

void SpriteAnimationUIAnimation::Restart() {
    // Advance adds one before showing, so -1 makes it land on frame 0.
    CurrentFrame_ = -1;
    activated_ = true;
    Advance();
}

void SpriteAnimationUIAnimation::Update() {
    if (!activated_) return;
    timer_ += UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (timer_ >= frameRate) {
        // Extra time is dropped, so a slow frame moves on by one sprite and skips none.
        timer_ = 0.0f;
        Advance();
    }
}

void SpriteAnimationUIAnimation::Advance() {
    // No sprites: nothing to show, and nothing to wait for.
    if (sprites.empty()) {
        activated_ = false;
        if (!Loop) Finished();
        return;
    }
    int next = CurrentFrame_ + 1;
    if (Loop) {
        // With four sprites, frame 3 is followed by 4 % 4 = 0.
        next %= int(sprites.size());
    } else if (next >= int(sprites.size())) {
        // Cleared before Finished, so that a restart made from its callback stays active.
        activated_ = false;
        Finished();
        return;
    }
    CurrentFrame_ = next;
    if (Image* i = TargetImage.Get()) i->SetSprite(sprites[size_t(next)].Get());
}

}  // namespace heft
