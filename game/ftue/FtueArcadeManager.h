#pragma once
// The steering hint of the arcade ride: a copy of the hint's template, made under
// `parent` when the level loads (it waits switched off) and opened when the cart state
// asks for it; the first press closes it. One per scene; it answers the cart state's hint
// calls through IArcadeTutorial.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/player/IArcadeTutorial.h"

namespace heft {

template <class T>
class TypeBuilder;
class RectTransform;
class UIAnimation;

class FtueArcadeManager final : public Behaviour, public IArcadeTutorial {
public:
    static void Reflect(TypeBuilder<FtueArcadeManager>& t);

    static SessionStatic<Ref<FtueArcadeManager>> instance;

    Ref<RectTransform> parent;
    Ref<UIAnimation> arcadeFtuePrefab;  // an inactive template object

    void OpenFtue() override;
    void CloseFtue() override;
    UIAnimation* ftueInstance() const { return ftueInstance_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool MakeCopy();
    Ref<UIAnimation> ftueInstance_;
};

}  // namespace heft
