#pragma once
// Designer checkpoints: sent once, by a wired event (CheckPoint_Action) or when the
// player enters a trigger (CheckPoint_Trigger).
#include <string>

#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class GameObject;

class CheckPoint_Action final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CheckPoint_Action>& t);
    std::string msg;
    void SendCheckPoint();

private:
    bool isDone = false;
};

class CheckPoint_Trigger final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CheckPoint_Trigger>& t);
    std::string msg;
    // An object entered the trigger volume; only the player counts.
    void EnteredBy(const GameObject& other);
    void OnTriggerEnter(Collider& other) override;
    bool done() const { return isDone; }

private:
    bool isDone = false;
};

}  // namespace heft
