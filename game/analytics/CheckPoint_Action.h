#pragma once
// Designer checkpoints: sent once, by a wired event (CheckPoint_Action) or when the
// player enters a trigger (CheckPoint_Trigger).
#include <string>

#include "engine/core/Behaviour.h"

namespace heft {

class GameObject;

class CheckPoint_Action final : public Behaviour {
public:
    std::string msg;
    void SendCheckPoint();

private:
    bool isDone = false;
};

class CheckPoint_Trigger final : public Behaviour {
public:
    std::string msg;
    // An object entered the trigger volume; only the player counts.
    void EnteredBy(const GameObject& other);
    void OnTriggerEnter(Collider& other) override;
    bool done() const { return isDone; }

private:
    bool isDone = false;
};

}  // namespace heft
