#pragma once
// A size gate: a player contact passes on to the designer's lists when the body is big
// enough (slider value strictly above OverSize), otherwise the player is thrown back.
// A failed trigger contact always pushes; a failed solid one only with pushPlayer; a
// continuing contact (OnStay) passes on but never pushes.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/data/Event.h"
#include "game/obstacles/ObstacleContact.h"

namespace heft {

class Player;

class Obstacles_IfOverSize final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Obstacles_IfOverSize>& t);
    Obstacles_IfOverSize();
    ~Obstacles_IfOverSize() override;

    float OverSize = 0.0f;
    bool OnStay = false;
    Event<ObstacleContact*> OnCollision;
    Event<Collider*> OnTrigger;
    bool OneTime = false;
    bool pushPlayer = false;

    // The player's size is above OverSize; a pass closes a OneTime gate.
    bool Check(Player* player);
    bool isDone() const { return done; }

    void OnCollisionEnter(Collision& collision) override;
    void OnCollisionStay(Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    bool done = false;
    std::unique_ptr<ObstacleContact> contact_;  // reused for every pass
};

}  // namespace heft
