#pragma once
// A coin shower as a UI animation: Open throws the profile's coins one by one from
// SpawnPoint (each a plus of 1 coin), waits WaitTime and completes. Timing is real time,
// so it runs on a paused end screen. Close and the forced forms change nothing visible,
// and a Close never calls back.
#include "engine/core/Ref.h"
#include "game/ui/UIAnimation.h"

namespace heft {

template <class T>
class TypeBuilder;

class CoinProfileHolder;
class RectTransform;

class CoinUIAnimation final : public UIAnimation {
public:
    static void Reflect(TypeBuilder<CoinUIAnimation>& t);

    Ref<RectTransform> SpawnPoint;
    Ref<CoinProfileHolder> profile;
    float WaitTime = 0.5f;

    void Activate();
    bool activated() const { return activated_; }

    void OnOpen() override { Activate(); }
    void OnClose() override { activated_ = false; }
    void OnForceOpen() override { activated_ = true; }
    void OnForceClose() override { activated_ = false; }

private:
    Coroutine Shower();
    bool activated_ = false;
};

}  // namespace heft
