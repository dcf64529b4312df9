#pragma once
// The level's floating joystick: wherever a finger goes down, the ring is centred under
// it. Inert until the run starts, but the press that started the run is kept and
// replayed then, so the tapping finger steers at once.
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector2.h"
#include "game/player/FloatingJoystick.h"

namespace heft {

template <class T>
class TypeBuilder;
struct Game_GameStarted;

class TouchJoystick final : public FloatingJoystick {
public:
    static void Reflect(TypeBuilder<TouchJoystick>& t);

    static SessionStatic<Ref<TouchJoystick>> instance;

    bool activated() const { return activated_; }
    Vector2 initialposition() const { return initialposition_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void OnGameStarted(Game_GameStarted& message);

private:
    Vector2 initialposition_;
    bool activated_ = false;
    bool listening_ = false;
    bool hasCashedData_ = false;
    PointerEventData cashedData_;
};

}  // namespace heft
