#pragma once
// Trigger zones that switch the player's camera state when the player enters or leaves
// them. The three plain kinds live here; the fixed-point kinds have their own files.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;
class Player;

class Camera_ChangeCamera : public Behaviour {
public:
    static void Reflect(TypeBuilder<Camera_ChangeCamera>& t);

    virtual void OnChangeTo(Player& player) = 0;
    virtual void OnChangeBack(Player& player) = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static Player* PlayerOf(Collider& other);
};

class Camera_ChangeCloseUpToThird final : public Camera_ChangeCamera {
public:
    static void Reflect(TypeBuilder<Camera_ChangeCloseUpToThird>& t);
    void OnChangeTo(Player& player) override;
    void OnChangeBack(Player& player) override;
};

class Camera_ChangeTopCloseUpToThird final : public Camera_ChangeCamera {
public:
    static void Reflect(TypeBuilder<Camera_ChangeTopCloseUpToThird>& t);
    void OnChangeTo(Player& player) override;
    void OnChangeBack(Player& player) override;
};

class Camera_ChangeToThird final : public Camera_ChangeCamera {
public:
    static void Reflect(TypeBuilder<Camera_ChangeToThird>& t);
    void OnChangeTo(Player& player) override;
    void OnChangeBack(Player& player) override;
};

}  // namespace heft
