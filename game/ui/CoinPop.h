#pragma once
// The short scale pop of a balance counter when a plus arrives. Pops requested while one
// runs wait in `Count` and play back to back, faster the longer the queue (0.2 s alone,
// 0.2 / queue length but at least 0.03 s); when no pop was requested for longer than
// ResetTimer, the waiting ones are dropped.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class RectTransform;

class CoinPop final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CoinPop>& t);
    static SessionStatic<Ref<CoinPop>> instance;

    Ref<RectTransform> ObjectToScale;
    TwoVector3Lerp scaleAnimation;
    int Count = 0;
    float ResetTimer = 1.0f;

    // Requests one pop of the scene's counter (nothing without one).
    static void Pop();
    // Starts a waiting pop when none runs.
    void Run();
    void Request();

    bool activated() const { return activated_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static constexpr float PopDuration = 0.2f;
    static constexpr float MinPopDuration = 0.03f;
    void StartPop();
    void PopFinished();
    bool activated_ = false;
    float TimerSinceLastAdd_ = 0.0f;
};

}  // namespace heft
