#pragma once
// Reports one SwipeEvent on the bus per press, when the drag first passes
// swipeThreshold pixels. Active from creation until Deactivate.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector2.h"

namespace heft {

template <class T>
class TypeBuilder;
struct SwipeEvent;

class SwipeDetector final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SwipeDetector>& t);

    static SessionStatic<Ref<SwipeDetector>> instance;

    Vector2 downPosition;
    Vector2 difference;
    float swipeThreshold = 100.0f;  // pixels

    SwipeDetector();

    void Activate() { activated_ = true; }
    void Deactivate();
    bool activated() const { return activated_; }

    void Awake() override;
    void Update() override;

private:
    void Report();

    bool down_ = false;
    bool activated_ = true;
    std::shared_ptr<SwipeEvent> swipeEvent_;  // one message, reused for every swipe
};

}  // namespace heft
