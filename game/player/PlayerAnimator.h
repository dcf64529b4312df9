#pragma once
// The one place the game sets the character's animator parameters. Size changes make a
// fat body animate slower ("AnimationSpeed" 1.5 thin .. 0.5 fat, damped each frame); the
// end of a run stops the running blend.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/AnimatorEventsListener.h"

namespace heft {

template <class T>
class TypeBuilder;
class Animator;
class Player;
struct Game_GameEnded;

class PlayerAnimator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerAnimator>& t);

    Ref<Player> player;
    Ref<Animator> animator;
    Ref<AnimatorEventsListener> eventsListener;

    void SetSpeed(float value);
    void SetGrounded(bool on);
    void SetFlying(bool on);
    void SetDirection(float x, float y, float z);  // z is unused by the controller
    void SetAttackType(int value);
    void Attack(bool on);
    void SetTrigger(const std::string& name);
    void CrossFadeToAnimtion(const std::string& name);
    void GoToIdle();
    void GoToIdle(float time);
    void Enable();
    void Disable();
    template <class C>
    void SubscribeEvent(C* target, void (C::*method)(const std::string&)) {
        if (AnimatorEventsListener* l = eventsListener.Get()) l->SubscribeEvent(target, method);
    }

    // The size listener (subscribed in Start): t is the new size 0..1.
    void OnSliderChanged(float t);
    float targetAnimationSpeed() const { return targetAnimationSpeed_; }

    void Start() override;
    void Update() override;

private:
    void OnGameEnded(Game_GameEnded& message);

    float targetAnimationSpeed_ = 1.0f;
};

}  // namespace heft
