#pragma once
// A goal: the ball entering it scores (particles, the "Goal" praise, five coin pluses) and
// leaves the pitch until Respawn puts it back on its point.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;
class ParticleSystem;
class Props_Ball;
class Transform;

class Props_Goal final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Props_Goal>& t);

    static constexpr int CoinPluses = 5;

    Ref<Props_Ball> Ball;
    Ref<Transform> BallPoint;
    Ref<ParticleSystem> particle;
    // Run with every goal (a cheer, a gate that opens).
    Event<> OnScored;

    void OnGoal();
    void Respawn();
    int goals() const { return goals_; }

    void OnTriggerEnter(Collider& other) override;

private:
    int goals_ = 0;
};

}  // namespace heft
