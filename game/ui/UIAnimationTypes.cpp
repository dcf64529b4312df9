/*
 * Enters the UI animation classes, and the asset type one of them reads, into the type registry
 * under fixed names.
 */
#include "game/ui/UIAnimationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/AlphaFadeUIAnimation.h"
#include "game/ui/SpriteAnimationUIAnimation.h"
#include "game/ui/TextTypingUIAnimation.h"
#include "game/ui/UIInstantAnimations.h"
#include "game/ui/UITransformAnimations.h"

namespace heft {

void RegisterUIAnimationTypes(TypeRegistry& r) {
    // An asset rather than a screen element; TextTypingUIAnimation reads its Text through
    // textAsset.
    r.Add<TextHolder>("TextHolder");
    // Abstract, yet registered, since classes such as ScaleUIAnimation name it as their base in
    // Reflect. LerpedUIAnimation is not named there and has no entry.
    r.Add<UIAnimation>("UIAnimation");
    r.Add<AlphaFadeUIAnimation>("AlphaFadeUIAnimation");
    r.Add<ImageAlphaUIAnimation>("ImageAlphaUIAnimation");
    r.Add<TextAlphaUIAnimation>("TextAlphaUIAnimation");
    r.Add<AnchorPositionUIAnimation>("AnchorPositionUIAnimation");
    r.Add<ImageChangeColorUIAnimation>("ImageChangeColorUIAnimation");
    r.Add<RotationUIAnimation>("RotationUIAnimation");
    r.Add<ScaleUIAnimation>("ScaleUIAnimation");
    r.Add<ScaleUIOpenCloseAnimation>("ScaleUIOpenCloseAnimation");
    r.Add<SetImageUIAnimation>("SetImageUIAnimation");
    r.Add<SpriteAnimationUIAnimation>("SpriteAnimationUIAnimation");
    r.Add<TextTypingUIAnimation>("TextTypingUIAnimation");
    r.Add<GameObjectStatusUIAnimation>("GameObjectStatusUIAnimation");
}

}  // namespace heft
